/*
 * Turns a polyline into triangles for a band that faces the eye. The points are first freed of
 * repeats and smoothed into a spine, which is then walked from end to end while pairs of vertices,
 * the rungs, are laid across it. A joined rung forms two triangles with the rung just before it,
 * so the order of rungs matters. Both ends and sharp bends get an extra rung half a width further
 * out, which leaves room for a round cap.
 */
#include "engine/graphics/Ribbon.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int SMOOTHING_ROUNDS = 4;
constexpr float GENTLE_TURN = 0.995f;  // the cosine above which a bend is smooth enough
constexpr float HAIRPIN_TURN = -0.8f;  // and that below which it is meant, and keeps its tip
constexpr float SAME_POINT = 1e-4f;
constexpr float LONGEST_CUT = 0.25f;  // world units taken off a corner, so that long straight runs stay straight
constexpr float SHARP_TURN = 0.85f;   // the cosine below which a bend gets a round joint
constexpr float WIDENING_LENGTH = 1;  // world units over which the band reaches its full width

}  // namespace

void Ribbon::Build(std::span<const Vec3> points, float width, float startScale, Vec3 eye) {
    _vertices.clear();
    _indices.clear();
    if (points.empty()) return;
    Smooth(points);

    float length = 0;
    for (std::size_t i = 1; i < _spine.size(); ++i) length += glm::distance(_spine[i - 1], _spine[i]);

    float covered = 0;
    Vec3 incoming = RIGHT;
    for (std::size_t i = 0; i < _spine.size(); ++i) {
        const Vec3 point = _spine[i];
        const bool isFirst = i == 0;
        const bool isLast = i + 1 == _spine.size();
        const Vec3 outgoing = isLast ? incoming : Normalized(_spine[i + 1] - point);
        if (!isFirst) covered += glm::distance(_spine[i - 1], point);

        // A single point has no length; it counts as complete and fully wide, which also avoids
        // dividing by zero.
        const float progress = length > 0 ? covered / length : 1;
        // A band shorter than the widening length still reaches full width at its end: one 0.5
        // long does so at 0.5, one 4 long at 1.
        const float widening = length > 0 ? SmoothStep(covered / std::min(length, WIDENING_LENGTH)) : 1;
        const float radius = width / 2 * Lerp(startScale, 1.0f, widening);
        const auto addRung = [&](Vec3 along, float overhang, bool joined) {
            const Vec3 side = Normalized(glm::cross(along, eye - point)) * radius;
            AddRung(point + along * (overhang * radius), side, overhang, progress, joined);
        };

        if (!isFirst && !isLast && glm::dot(incoming, outgoing) >= SHARP_TURN) {
            // A gentle bend needs only one rung, across the mean of the two directions.
            addRung(Normalized(incoming + outgoing), 0, true);
        } else {
            // The first rung has none before it to join. At a sharp bend the incoming piece ends
            // with a cap, and the outgoing one starts unjoined at the same point, under that cap.
            // A lone point passes through all three rungs at -1, 0 and 1, which make the square of
            // a dot.
            if (isFirst) addRung(outgoing, -1, false);
            addRung(isFirst ? outgoing : incoming, 0, true);
            if (!isFirst || isLast) addRung(incoming, 1, true);
            if (!isFirst && !isLast) addRung(outgoing, 0, false);
        }
        incoming = outgoing;
    }
}

// Cuts every corner, over and over; the two ends stay where they are.
void Ribbon::Smooth(std::span<const Vec3> points) {
    _spine.clear();
    for (const Vec3& point : points) {
        // Points that nearly coincide would leave segments without a usable direction.
        if (_spine.empty() || glm::distance(_spine.back(), point) > SAME_POINT) _spine.push_back(point);
    }
    for (int round = 0; round < SMOOTHING_ROUNDS && _spine.size() > 2; ++round) {
        _scratch.assign(1, _spine.front());
        for (std::size_t i = 1; i + 1 < _spine.size(); ++i) {
            const float turn = glm::dot(Normalized(_spine[i] - _spine[i - 1]), Normalized(_spine[i + 1] - _spine[i]));
            if (turn > GENTLE_TURN || turn < HAIRPIN_TURN) {
                _scratch.push_back(_spine[i]);
                continue;
            }
            for (const Vec3& neighbour : {_spine[i - 1], _spine[i + 1]}) {
                const Vec3 step = neighbour - _spine[i];
                // The corner gives way to a point on each side of it, at most a quarter of the way
                // along. A segment of 0.4 is cut by 0.1, one of 4 by 0.25, so cuts from both ends
                // never meet.
                const Vec3 cut = _spine[i] + Normalized(step) * std::min(glm::length(step) / 4, LONGEST_CUT);
                if (glm::distance(_scratch.back(), cut) > SAME_POINT) _scratch.push_back(cut);
            }
        }
        _scratch.push_back(_spine.back());
        _spine.swap(_scratch);
    }
}

void Ribbon::AddRung(Vec3 center, Vec3 side, float overhang, float progress, bool joined) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({center - side, {overhang, -1}, progress});
    _vertices.push_back({center + side, {overhang, 1}, progress});
    // Refers back to the two vertices of the previous rung, so a joined rung must never be the
    // first.
    if (joined) _indices.insert(_indices.end(), {first - 2, first - 1, first, first, first - 1, first + 1});
}

}  // namespace vantor
