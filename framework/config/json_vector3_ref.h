#pragma once

#include "platform/math/vector3.h"

// Lets a record's Visit read and write a vector as {"x", "y", "z"}.
struct JsonVector3Ref {
    platform::Vector3& value;

    template <class V>
    void Visit(V& v) {
        v("x", value.x);
        v("y", value.y);
        v("z", value.z);
    }
};
