#pragma once

#include "platform/math/color.h"

// Lets a record's Visit read and write a colour as {"r", "g", "b", "a"}.
struct JsonColorRef {
    platform::Color& value;

    template <class V>
    void Visit(V& v) {
        v("r", value.r);
        v("g", value.g);
        v("b", value.b);
        v("a", value.a);
    }
};
