/*
 * General helpers for transforms, vectors, time, text and weighted choice. The transform setters
 * write straight to the object, and the vector arithmetic changes its first argument as well as
 * returning it. The time functions and the year check work on the current world, so one must exist
 * when they are called. Text splitting first decodes UTF-8 into code points, then decides by the
 * letter case of neighbouring characters.
 */
#include "framework/utils/extensions.h"

#include <cstdint>

#include "platform/io/clock.h"
#include "platform/math/mathf.h"

namespace Content::Scripts {

namespace {

using platform::Vector2;
using platform::Vector3;

// Letter case of the scripts the game's texts use (Latin, Greek, Cyrillic).
bool IsUpper(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals.
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capitals with small letters, even first
        // except in the two runs that start on an odd code.
        if (c == 0x138 || c == 0x149 || c == 0x17F) return false;
        // The capital Y with diaeresis has its small form at 0xFF, outside this block, so the
        // pairing rule does not fit it.
        if (c == 0x178) return true;
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // In a normal run, even 0x100 is a capital and 0x101 is small; in an odd run, 0x139 is a
        // capital and 0x13A is small.
        return (c % 2 == 1) == oddRun;
    }
    if (c >= 0x391 && c <= 0x3A9) return true;
    if (c >= 0x400 && c <= 0x42F) return true;
    return false;
}

bool IsLower(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    // 0xF7 is the division sign, the counterpart of the gap at 0xD7.
    if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
    // Whatever is not a capital in this block counts as small, including the three unpaired codes
    // that IsUpper turns down.
    if (c >= 0x100 && c <= 0x17F) return c != 0x178 && !IsUpper(c);
    if (c >= 0x3AC && c <= 0x3CE) return true;
    if (c >= 0x430 && c <= 0x45F) return true;
    return false;
}

struct CodePoint {
    char32_t value;
    // A view into the decoded text, which must outlive the code point.
    std::string_view bytes;
};

// Splits the text so that the byte views, joined in order, give back the input exactly, even when
// it is malformed. A byte that cannot start a sequence becomes an entry of its own, with the byte
// as its value.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        // A sequence cut off by the end of the text is taken byte by byte, so no read goes past
        // the end.
        if (i + n > text.size()) n = 1;
        // The mask drops the length bits of the lead byte. For C3 A9, C3 & 1F leaves 3, and (3 <<
        // 6) | 29 gives E9, all in hex.
        char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back({cp, text.substr(i, n)});
        i += n;
    }
    return out;
}

}  // namespace

// This setter and those after it read the whole vector, replace one axis and write it back, so the
// other two keep the values just read. The Local variants work relative to the parent, the others
// in world space.
void Extensions::SetXPosition(platform::Transform& t, float x) {
    Vector3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}
void Extensions::SetYPosition(platform::Transform& t, float y) {
    Vector3 p = t.position();
    p.y = y;
    t.SetPosition(p);
}
void Extensions::SetZPosition(platform::Transform& t, float z) {
    Vector3 p = t.position();
    p.z = z;
    t.SetPosition(p);
}
void Extensions::SetXLocalPosition(platform::Transform& t, float x) {
    Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
void Extensions::SetYLocalPosition(platform::Transform& t, float y) {
    Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}
void Extensions::SetZLocalPosition(platform::Transform& t, float z) {
    Vector3 p = t.localPosition();
    p.z = z;
    t.SetLocalPosition(p);
}
void Extensions::SetXEulerAngles(platform::Transform& t, float x) {
    Vector3 e = t.eulerAngles();
    e.x = x;
    t.SetEulerAngles(e);
}
void Extensions::SetYEulerAngles(platform::Transform& t, float y) {
    Vector3 e = t.eulerAngles();
    e.y = y;
    t.SetEulerAngles(e);
}
void Extensions::SetZEulerAngles(platform::Transform& t, float z) {
    Vector3 e = t.eulerAngles();
    e.z = z;
    t.SetEulerAngles(e);
}
void Extensions::SetXLocalEulerAngles(platform::Transform& t, float x) {
    Vector3 e = t.localEulerAngles();
    e.x = x;
    t.SetLocalEulerAngles(e);
}
void Extensions::SetYLocalEulerAngles(platform::Transform& t, float y) {
    Vector3 e = t.localEulerAngles();
    e.y = y;
    t.SetLocalEulerAngles(e);
}
void Extensions::SetZLocalEulerAngles(platform::Transform& t, float z) {
    Vector3 e = t.localEulerAngles();
    e.z = z;
    t.SetLocalEulerAngles(e);
}
void Extensions::SetXLocalScale(platform::Transform& t, float x) {
    Vector3 s = t.localScale();
    s.x = x;
    t.SetLocalScale(s);
}
void Extensions::SetYLocalScale(platform::Transform& t, float y) {
    Vector3 s = t.localScale();
    s.y = y;
    t.SetLocalScale(s);
}
void Extensions::SetZLocalScale(platform::Transform& t, float z) {
    Vector3 s = t.localScale();
    s.z = z;
    t.SetLocalScale(s);
}

// Passing x before y measures the angle from the +y axis toward +x, in degrees: (0, 1) gives 0,
// (1, 0) gives 90 and (-1, 0) gives -90. The Vector3 overload ignores z.
float Extensions::ToAngle(const Vector2& v) {
    return std::atan2(v.x, v.y) * 57.29578f;
}
float Extensions::ToAngle(const Vector3& v) {
    return std::atan2(v.x, v.y) * 57.29578f;
}
float Extensions::ToDistance(const Vector3& a, const Vector3& b) {
    return Vector3::Distance(a, b);
}
float Extensions::ToDistance(const platform::Transform& a, const platform::Transform& b) {
    return Vector3::Distance(a.position(), b.position());
}
Vector3 Extensions::ToGlobalPos(const platform::Transform& t, const Vector3& point) {
    return t.TransformPoint(point);
}
Vector3 Extensions::ToLocalPos(const platform::Transform& t, const Vector3& point) {
    return t.InverseTransformPoint(point);
}
// Positive when the target is in front, negative when behind. The offset is not normalized, so the
// value grows with distance and is not a cosine.
float Extensions::ToDot(const platform::Transform& attacker, const Vector3& target) {
    return Vector3::Dot(attacker.forward(), target - attacker.position());
}

// Changes v in place and returns a copy of the result, as do the other vector operations below;
// pass a copy if the original is still needed.
Vector2 Extensions::MinusVector2(Vector2& v, const Vector2& d) {
    v.x -= d.x;
    v.y -= d.y;
    return v;
}
Vector2 Extensions::PlusVector2(Vector2& v, const Vector2& d) {
    v.x += d.x;
    v.y += d.y;
    return v;
}
// Dividing by zero leaves the vector unchanged instead of producing infinities.
Vector2 Extensions::DevideVector2(Vector2& v, float k) {
    if (k != 0) {
        v.x /= k;
        v.y /= k;
    }
    return v;
}
Vector2 Extensions::MultiplyVector2(Vector2& v, float k) {
    v.x *= k;
    v.y *= k;
    return v;
}
Vector3 Extensions::MinusVector3(Vector3& v, const Vector3& d) {
    v -= d;
    return v;
}
Vector3 Extensions::PlusVector3(Vector3& v, const Vector3& d) {
    v += d;
    return v;
}
Vector3 Extensions::DevideVector3(Vector3& v, float k) {
    if (k != 0) v /= k;
    return v;
}
// Each axis is guarded separately: (6, 4, 2) by (2, 0, 1) gives (3, 4, 2).
Vector3 Extensions::DevideVector3(Vector3& v, const Vector3& d) {
    if (d.x != 0) v.x /= d.x;
    if (d.y != 0) v.y /= d.y;
    if (d.z != 0) v.z /= d.z;
    return v;
}
Vector3 Extensions::MultiplyVector3(Vector3& v, float k) {
    v *= k;
    return v;
}

void Extensions::SetTimeScale(float s) {
    platform::Time& time = platform::World::Current().time();
    time.timeScale = s;
    // The fixed step scales along with time, so the number of steps per real second stays the
    // same: a scale of 0.5 gives a step of 0.01.
    time.fixedDeltaTime = s * 0.02f;
}

void Extensions::SetNormalTimeScale() {
    platform::Time& time = platform::World::Current().time();
    time.timeScale = 1;
    time.fixedDeltaTime = 0.02f;
}

void Extensions::Destroy(platform::Object* object) {
    if (object) platform::Destroy(object);
}

void Extensions::ChangeLayer(platform::Transform& t, int layer) {
    t.gameObject().layer = layer;
    // Recurses through all descendants, so children lose any layer of their own.
    for (int i = 0; i < t.childCount(); ++i) ChangeLayer(t.GetChild(i), layer);
}

// A date in the next UTC year still gives false; one in the year after that gives true.
bool Extensions::IsNotUTCYear(const platform::DateTime& d) {
    return d.Year() > platform::World::Current().clock().UtcNow().Year() + 1;
}

std::string Extensions::ToSpaceCapLetters(std::string_view text) {
    const std::vector<CodePoint> cps = Decode(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        // A capital gets a space after a small letter, as in "levelUp" to "level Up", or before
        // one, so a run of capitals splits at its last: "HTTPServer" becomes "HTTP Server". The
        // first character never gets one.
        const bool afterLower = i > 0 && IsLower(cps[i - 1].value);
        const bool beforeLower = i > 0 && i + 1 < cps.size() && IsLower(cps[i + 1].value);
        if (IsUpper(cps[i].value) && (afterLower || beforeLower)) out += ' ';
        out += cps[i].bytes;
    }
    return out;
}

// Picks an index with a chance proportional to its weight, or -1 when no weight is positive. For
// {1, 0, 3} the sum is 4; if Value() gives 0.5, r is 2, drops to 1 after the first entry, and
// falls within the 3 at index 2.
int Extensions::ChooseRandomIndexFromWeights(std::span<const float> weights) {
    float sum = 0;
    int lastPositive = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            sum += weights[i];
            lastPositive = static_cast<int>(i);
        }
    }
    if (lastPositive < 0) return -1;
    float r = sum * Value();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Negative and NaN weights count as 0, as in the sum; subtracting a negative one would
        // push r upward and distort the later chances.
        const float w = weights[i] > 0 ? weights[i] : 0;
        if (w > 0 && r >= 0 && r < w) return static_cast<int>(i);
        r -= w;
    }
    // A draw landing exactly on the total goes to the last entry that can win.
    return lastPositive;
}

// Scales the weights in place so that they add up to 1: {1, 3} becomes {0.25, 0.75}.
void Extensions::RecalculateWeights(std::span<float> weights) {
    float sum = 0;
    for (float w : weights) sum += w;
    // Dividing by such a sum would fill the list with infinities, NaN or zeros, so the weights
    // stay as they were.
    if (sum == 0 || !std::isfinite(sum)) return;
    for (float& w : weights) w /= sum;
}

// Logs the error and gives -1 in place of an index; what must not be null, since a std::string is
// built from it.
int Extensions::EmptyIndex(const char* what) {
    Print::LogError(std::string(what) + " on an empty list");
    return -1;
}

}  // namespace Content::Scripts
