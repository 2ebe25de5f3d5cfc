#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace platform {
class World;
}

namespace demo {

// A UI element a person can see: its object's name stands in for the picture
// on it, the text is what its labels read.
struct ScreenElement {
    std::string name;
    std::string parent;        // the object it hangs under
    std::string text;          // parsed text of its own label and the labels below it
    platform::Rect rect;       // screen pixels, origin bottom-left
    bool interactable = false; // a control that takes a tap now

    [[nodiscard]] platform::Vector2 center() const {
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    [[nodiscard]] bool Contains(platform::Vector2 p) const {
        return p.x >= rect.xMin() && p.x <= rect.xMax() && p.y >= rect.yMin() && p.y <= rect.yMax();
    }
};

// A visible renderer of the world, seen through the active camera.
struct ScreenSprite {
    // Sets the three names below and their lower-case copies.
    void Name(std::string_view object, std::string_view parentName, std::string_view rootName);

    std::string name;    // the renderer's object
    std::string parent;  // the object it hangs under ("" at a root)
    std::string root;    // the topmost object above it (its own name at a root)
    platform::Vector2 position;  // screen pixels of the object's origin
    // Screen pixels of the middle of what it draws: where a finger touches a
    // figure whose origin is at its feet.
    platform::Vector2 middle;
    float depth = 0;             // distance in front of the camera
    platform::Color color{1, 1, 1, 1};  // the colour it is drawn in (the game greys its fallen)
    bool outlined = false;               // an outline is drawn round it
    platform::Color outlineColor{0, 0, 0, 1};
    // The three names in lower case, made once a read by Name for the word searches the player runs
    // over every sprite of every look (HasWord).
    std::string lowerName, lowerParent, lowerRoot;
};

// Everything the demo player may look at in one frame.
struct Screen {
    int width = 0;
    int height = 0;
    int frame = 0;
    float time = 0;  // game seconds
    // The scene in front, as a level's title would name it.
    std::string scene;
    std::vector<ScreenElement> elements;  // in drawing order, topmost last
    std::vector<ScreenSprite> sprites;    // in hierarchy order

    // The topmost visible element whose name or text contains `word` (case-insensitive).
    [[nodiscard]] const ScreenElement* Find(std::string_view word, bool interactableOnly = false) const;
    [[nodiscard]] const ScreenElement* FindNamed(std::string_view name) const;
    // The topmost interactable element under a point.
    [[nodiscard]] const ScreenElement* ControlAt(platform::Vector2 p) const;
    // Whether an element has a size and lies at least partly on the screen.
    [[nodiscard]] bool Shows(const ScreenElement& e) const;
    // The topmost control named `name` (starting so, with `prefix`) that is on the screen and takes a
    // tap at its own centre: what a finger would press.
    [[nodiscard]] const ScreenElement* TopControl(std::string_view name, bool prefix = false) const;
    [[nodiscard]] bool IsOverUI(platform::Vector2 p) const;
    // Every element and sprite, one per line, for a stuck report.
    [[nodiscard]] std::string Describe() const;
};

// Case-insensitive containment.
[[nodiscard]] bool ContainsWord(std::string_view text, std::string_view word);
// Containment in a text already in lower case of a word in lower case.
[[nodiscard]] inline bool HasWord(std::string_view lowered, std::string_view word) {
    return lowered.find(word) != std::string_view::npos;
}
// The first whole number in a text ("LEVEL 3" → 3, "1.2K" → 1200); false when none.
bool ReadNumber(std::string_view text, long& out);

// Reads the UI tree of every enabled canvas and the renderers in front of the
// main camera. `out` is reused so that reading every frame allocates little.
// The objects it looks at are kept between reads while the world's hierarchy
// holds (World::structureStamp).
void ReadScreen(platform::World& world, Screen& out);
// The same read over a fresh walk of every object, each element's canvas and groups found by walking up
// from it: what the kept lists must equal.
void ReadScreenByWalk(platform::World& world, Screen& out);

}  // namespace demo
