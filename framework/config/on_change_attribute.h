#pragma once

#include <any>
#include <string>
#include <vector>

// Field marker for editors: call `method` of the owning component with
// `param` when the marked field changes.
struct OnChangeAttribute {
    std::string method;
    std::vector<std::any> param;

    OnChangeAttribute(std::string m, std::vector<std::any> p) : method(std::move(m)), param(std::move(p)) {}
};
