#include "drive/sparring.h"

#include "engine/math/easing.h"
#include "engine/physics/geometry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/polyline.h"

namespace drive {

using namespace game;

namespace {

/// What is seen of a kite: the sail, grown as kites grow with their height.
const Renderer& sailOf(const Object& assembly) {
    const Object* part = &assembly;
    for (const std::string_view name : {"Kite", "Sails", "Model"})
        part =
            *std::ranges::find_if(part->children(), [&](const Object* child) { return child->name == name; });
    return *part->find<Renderer>();
}

float fromSegment(Vec3 point, Vec3 from, Vec3 to) {
    return physics::gapBetween(physics::Capsule{from, to, 0}, point).distance;
}

/// The nearest that a straight stretch comes to what `distance` measures to, taken at every tenth of it.
float fromStretch(Vec3 from, Vec3 to, const std::function<float(Vec3)>& distance) {
    constexpr int Pieces = 10;
    float nearest = distance(from);
    for (int k = 1; k <= Pieces; ++k)
        nearest = std::min(nearest, distance(blend(from, to, float(k) / Pieces)));
    return nearest;
}

/// Lets a rival's kite down over a point until the end of its tail comes near enough, and keeps count of
/// how near each part of the tail came. The kite goes round by the side that it is on, high up, so that
/// neither it nor its tail passes over the line on the way.
class TailDip {
public:
    using Holder = std::function<void(Vec3)>;
    using Measure = std::function<float(Vec3)>;
    using Test = std::function<bool()>;

    /// The kite is held by `hold` wherever `kite` stands.
    TailDip(Sparring& game, Rig rig, const Object& kite, Holder hold, std::function<Vec3()> over,
            Measure distance, Test happened)
        : game_(game), tail_(game.part(rig, "Tail").find<LineRenderer>()->points), hold_(std::move(hold)),
          over_(std::move(over)), distance_(std::move(distance)), happened_(std::move(happened)),
          offset_(kite.position() - over_()) {}

    Sparring::Dip onto(float reach) {
        const Vec3 along = game_.where("MyFullDock") - game_.where("MyPivot");
        const Vec3 across = glm::normalize(Vec3(along.z, 0, -along.x));
        const Vec3 side = across * (glm::dot(offset_, across) < 0 ? -Aside : Aside);
        const Vec3 high = axis::Up * HighOver;
        if (glideTo(offset_ + high) && glideTo(side + high) && glideTo(high) &&
            glideTo(axis::Up * SwaysOver - hanging()))
            letDown(reach);
        return dip_;
    }

private:
    // Metres, seconds and metres a second. A tail sways about once a second.
    static constexpr float Aside = 20, HighOver = 20, SwaysOver = 2, Gliding = 4, Settling = 3, Swaying = 2,
                           Sinking = 0.25f, Holding = 2, Longest = 16;

    /// One frame with the kite held where it is; false once what is awaited has happened.
    bool step() {
        if (happened_()) return false;
        hold_(over_() + offset_);
        game_.runFrame();
        if (happened_()) return false;
        const std::size_t last = tail_.size() - 1;
        dip_.end = std::min(dip_.end, nearest(last));
        for (std::size_t k = 1; k < last; ++k) dip_.rest = std::min(dip_.rest, nearest(k));
        return true;
    }

    /// How near the stretch of the tail that ends at link k is.
    float nearest(std::size_t k) const {
        return fromStretch(tail_[k - 1].position(), tail_[k].position(), distance_);
    }

    /// Moves the kite steadily there, and holds it while its tail settles.
    bool glideTo(Vec3 goal) {
        const float stride = Gliding * game_.frameSeconds();
        for (float left = glm::distance(offset_, goal); left > 0; left -= stride) {
            offset_ += (goal - offset_) * std::min(stride / left, 1.0f);
            if (!step()) return false;
        }
        return holdFor(Settling);
    }

    bool holdFor(float seconds) {
        for (float t = 0; t < seconds; t += game_.frameSeconds())
            if (!step()) return false;
        return true;
    }

    /// Where the end of the tail hangs from the kite, on average over its sway.
    Vec3 hanging() {
        Vec3 sum{};
        int frames = 0;
        for (float t = 0; t < Swaying && step(); t += game_.frameSeconds(), ++frames)
            sum += tail_.back().position() - (over_() + offset_);
        return sum / float(std::max(frames, 1));
    }

    void letDown(float reach) {
        float held = 0;
        for (float t = 0; t < Longest && held < Holding; t += game_.frameSeconds()) {
            if (dip_.end > reach)
                offset_.y -= Sinking * game_.frameSeconds();
            else
                held += game_.frameSeconds();
            if (!step()) return;
        }
    }

    Sparring& game_;
    const std::vector<Knot>& tail_;
    Holder hold_;
    std::function<Vec3()> over_;
    Measure distance_;
    Test happened_;
    /// Where the kite is held, from the point that it is let down over.
    Vec3 offset_;
    Sparring::Dip dip_;
};

} // namespace

Object& Sparring::part(Rig rig, const std::string& name) {
    return object(nameOf(rig) + name);
}

Vec3 Sparring::onMyLine(float along) {
    return blend(where("MyPivot"), where("MyFullDock"), along);
}

RigState& Sparring::bring(Rig rig, float aside, int strength) {
    part(rig, "").setPosition(where("Player") + Vec3(aside, 0, 0));
    part(rig, "Rig").show();
    state().rig(rig).lin.hp = strength;
    return state().rig(rig);
}

void Sparring::holdKiteAt(Rig rig, Vec3 point, float beyond) {
    Object& pivot = part(rig, "Pivot");
    pivot.lookAt(point);
    part(rig, "KitePoint").setLocalPosition({0, 0, glm::distance(pivot.position(), point) + beyond});
    state().rig(rig).eixo.decide = 0;
}

bool Sparring::sweepLine(Rig rig, Vec3 point, const std::function<bool()>& happened) {
    for (float above = 6; above > -6 && !happened(); above -= 4 * frameSeconds()) {
        holdKiteAt(rig, point + axis::Up * above, 14);
        runFrame();
    }
    return happened();
}

bool Sparring::crossMyLine(Rig rig) {
    // Low on the line, clear of the stretch near the kite where a tail, drawn large, tangles instead.
    return sweepLine(rig, onMyLine(0.3f), [&] { return lost() || isCut(rig); });
}

bool Sparring::catchKite(Rig rig) {
    const RigState& rival = bring(rig, 12, 50);
    if (!crossMyLine(rig)) return false;
    wait(1.2f);
    // Low on the line and from high above it, so that the tail, however it waves, meets the line well below
    // the point from which a copy can keep up with the line as it is reeled in.
    constexpr float Along = 0.4f;
    Object& kite = part(rig, "FullDock");
    kite.setPosition(onMyLine(Along) + Vec3(0, 14, 0));
    wait(1);
    for (float t = 0; t < 9 && rival.rabi.aparo == CatchState::None; t += frameSeconds()) {
        const Vec3 way = onMyLine(Along) - part(rig, "Catch").position();
        kite.setPosition(kite.position() + glm::normalize(way) * 2.0f * frameSeconds());
        runFrame();
    }
    wait(0.2f);
    return rival.rabi.aparo == CatchState::Caught;
}

Vec3 Sparring::myLineAt(float height) {
    const auto& line = *object("MyLinFrame").find<Polyline>();
    const float level = where("Player").y + height;
    for (int k = 1; k < line.size(); ++k) {
        const Vec3 low = line.point(k - 1), high = line.point(k);
        if (high.y >= level) return blend(low, high, (level - low.y) / (high.y - low.y));
    }
    throw Refusal("the line does not reach that high");
}

bool Sparring::dropOnto(Rig rig, float height, float gap) {
    // Far enough that the tail, as long as it is drawn, hangs well clear of the line while it settles.
    constexpr float Aside = 20;
    constexpr float Speed = 2; // Metres a second, about as fast as a loose kite falls.
    const CatchState& aparo = state().rig(rig).rabi.aparo;
    Object& kite = part(rig, "FullDock");
    const Renderer& body = sailOf(kite);
    Vec3 point = myLineAt(height);
    // Held on the way that a loose kite drifts, straight at the sink, the sail falls through the point. The
    // point keeps to the line, which sways as the player's kite flies.
    const auto holdAt = [&](float aside) {
        point = myLineAt(height);
        const Vec3 along = where("MyFullDock") - where("MyPivot");
        const Vec3 across = glm::normalize(Vec3(along.z, 0, -along.x));
        const Vec3 fall = glm::normalize(where("KiteSink") - point);
        const Bounds drawn = body.worldBounds();
        const float above = gap + drawn.size().y / 2;
        kite.setPosition(kite.position() + point - fall * (above / -fall.y) + across * aside -
                         drawn.centre());
        runFrame();
    };
    for (float t = 0; t < 1.5f; t += frameSeconds()) holdAt(Aside);
    for (float aside = Aside; aside > 0 && aparo == CatchState::None; aside -= Speed * frameSeconds())
        holdAt(aside);
    until([&] { return aparo != CatchState::None || body.worldBounds().max.y < point.y - 1; }, 6);
    return aparo == CatchState::Caught;
}

Sparring::Dip Sparring::dipTailEndOnMyLine(Rig rig, int linePoint, float reach) {
    Object& kite = part(rig, "FullDock");
    const auto& line = *object("MyLinFrame").find<Polyline>();
    const CatchState& aparo = state().rig(rig).rabi.aparo;
    const auto holdUpright = [&](Vec3 at) { kite.setPose({at, Quat{}}); };
    TailDip dip(
        *this, rig, kite, holdUpright, [&] { return line.point(linePoint); },
        [&](Vec3 point) { return fromMyLine(point); }, [&] { return aparo != CatchState::None; });
    return dip.onto(reach);
}

Sparring::Dip Sparring::dipTailEndOnMyLineTip(Rig rig, float reach) {
    // The reel follows a flyer that was just moved a frame late.
    runFrame();
    const auto tip = [&] { return std::pair(where("LineTip"), where("MyKitePoint")); };
    TailDip dip(
        *this, rig, part(rig, "KitePoint"), [&](Vec3 at) { holdKiteAt(rig, at); },
        [&] { return blend(tip().first, tip().second, 0.5f); },
        [&](Vec3 point) { return fromSegment(point, tip().first, tip().second); },
        [&] { return state().eixo.embol == rig; });
    return dip.onto(reach);
}

float Sparring::fromMyLine(Vec3 point) {
    const auto& line = *object("MyLinFrame").find<Polyline>();
    float nearest = Far;
    for (int k = 1; k < line.size(); ++k)
        nearest = std::min(nearest, fromSegment(point, line.point(k - 1), line.point(k)));
    return nearest;
}

bool Sparring::lost() {
    return state().pipa.relo == KiteState::Cut;
}

bool Sparring::isCut(Rig rig) {
    return state().rig(rig).pip.relo == KiteState::Cut;
}

} // namespace drive
