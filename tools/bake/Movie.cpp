/*
 * Reads the keys of a tween and works out, for a given frame, where a layer stands, whether it
 * shows and how much space its art takes. The list from parseKeys rises strictly and starts at
 * frame 0 unless it is empty, and poseAt relies on both. Extents are unions of the pictures'
 * areas, so they are right only once the pictures have been painted.
 */
#include "Movie.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

Ease easeNamed(const std::string& name) {
    static const std::map<std::string, Ease> eases{
        {"linear", Ease::linear}, {"in", Ease::in}, {"out", Ease::out}, {"hold", Ease::hold}};
    if (!eases.contains(name))
        throw Mistake("there is no ease '" + name + "'");
    return eases.at(name);
}

// Maps progress from 0 to 1 onto itself: halfway, in gives 0.25 and out 0.75. Hold stays at 0, so
// the pose jumps when the next key is reached.
double eased(double t, Ease ease) {
    switch (ease) {
    case Ease::in: return t * t;
    case Ease::out: return 1 - (1 - t) * (1 - t);
    case Ease::hold: return 0;
    case Ease::linear: break;
    }
    return t;
}

} // namespace

void Pose::change(Settings& settings) {
    x = settings.take("x", x);
    y = settings.take("y", y);
    degrees = settings.take("rotate", degrees);
    // Read before sx and sy so that these can override one side: scale 2 with sx 3 gives scaleX 3
    // and scaleY 2.
    if (settings.has("scale"))
        scaleX = scaleY = settings.take("scale", 1.0);
    scaleX = settings.take("sx", scaleX);
    scaleY = settings.take("sy", scaleY);
    alpha = settings.take("alpha", alpha);
}

std::vector<Key> parseKeys(std::string_view text) {
    std::vector<Key> keys;
    for (const auto& piece : split(text, ';')) {
        if (piece.empty())
            continue;
        Settings settings(piece);
        if (settings.plainWords().size() != 1)
            throw Mistake("the key '" + piece + "' needs one frame number");
        // Starts from the previous key's pose, so a key needs to name just what changes.
        Key key{int(number(settings.plainWords()[0])), keys.empty() ? Pose{} : keys.back().pose,
                easeNamed(settings.take("ease", "linear"))};
        key.pose.change(settings);
        settings.refuseTheRest();
        // Equal frames are refused as well, which keeps poseAt from dividing by zero. The -1 lets
        // the first key be at frame 0 but not below.
        if (key.frame <= (keys.empty() ? -1 : keys.back().frame))
            throw Mistake("the key '" + piece + "' is out of order");
        keys.push_back(key);
    }
    // Holds the first pose from frame 0 on, so that every frame has a key at or before it.
    if (!keys.empty() && keys[0].frame > 0)
        keys.insert(keys.begin(), {0, keys[0].pose, Ease::hold});
    return keys;
}

Rect Layer::area() const {
    Rect all = reel ? reel->area() : blank;
    for (const auto& picture : pictures)
        all = all.united(picture->area);
    return all;
}

// Without a pivot, a layer with keys turns and scales about its centre, and one without keys is
// placed by its corner.
Point Layer::origin() const {
    return pivot.value_or(keys.empty() ? area().corner() : area().centre());
}

Pose Layer::poseAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.end())
        return keys.empty() ? Pose{} : keys.back().pose;
    // The key before exists because the first is at frame 0. Between x 0 at frame 0 and x 100 at
    // frame 10, frame 5 gives 50 when linear and 25 with ease in.
    const Key& key = *std::prev(next);
    const double t = eased(double(frame - key.frame) / (next->frame - key.frame), key.ease);
    Pose pose;
    for (const auto part : {&Pose::x, &Pose::y, &Pose::degrees, &Pose::scaleX, &Pose::scaleY, &Pose::alpha})
        pose.*part = std::lerp(key.pose.*part, next->pose.*part, t);
    return pose;
}

bool Layer::isShown(int frame) const {
    return shown[size_t(frame)] && (pictures.empty() || !pictures[size_t(frame)]->bitmap.empty());
}

Rect Movie::area() const {
    Rect all;
    for (const auto& layer : layers)
        all = all.united(layer.area());
    return all;
}

Rect Movie::solidArea(int frame) const {
    Rect solid, faint;
    for (const auto& layer : layers) {
        if (!layer.isShown(frame))
            continue;
        if (layer.pictures.empty()) {
            solid = solid.united(layer.reel ? layer.reel->solidArea(0) : layer.blank);
        } else {
            solid = solid.united(layer.pictures[size_t(frame)]->solidArea());
            faint = faint.united(layer.pictures[size_t(frame)]->area);
        }
    }
    // Falls back on the full areas of the pictures when nothing in this frame is solid enough to
    // count.
    return solid.empty() ? faint : solid;
}

} // namespace bake
