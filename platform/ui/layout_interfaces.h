#pragma once

namespace platform {

// What a component tells the layout system about its object's size. Negative
// values mean "no opinion"; among several elements on one object the highest
// priority with an opinion wins, ties taking the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float minWidth() const { return 0.0f; }
    [[nodiscard]] virtual float preferredWidth() const { return 0.0f; }
    [[nodiscard]] virtual float flexibleWidth() const { return -1.0f; }
    [[nodiscard]] virtual float minHeight() const { return 0.0f; }
    [[nodiscard]] virtual float preferredHeight() const { return 0.0f; }
    [[nodiscard]] virtual float flexibleHeight() const { return -1.0f; }
    [[nodiscard]] virtual int layoutPriority() const { return 0; }
};

// Sets the sizes and positions of rectangles: its children's (a layout group)
// or its own (a size fitter, which also derives from ILayoutSelfController).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool ignoreLayout() const = 0;
};

}  // namespace platform
