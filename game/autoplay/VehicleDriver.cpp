#include "game/autoplay/VehicleDriver.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/PathPlanner.h"

namespace game::autoplay {

using engine::Vector3;

namespace {
constexpr float Pi = 3.14159265f;

// Signed angle from `from` to `to` on the ground, radians; positive: `to` is to the right.
float SignedAngle(Vector3 from, Vector3 to) {
    const float a = std::atan2(from.x, from.z);
    const float b = std::atan2(to.x, to.z);
    float d = b - a;
    while (d > Pi) {
        d -= 2.0f * Pi;
    }
    while (d < -Pi) {
        d += 2.0f * Pi;
    }
    return d;
}
}  // namespace

void VehicleDriver::SetPath(std::vector<Vector3> path, bool reverse, bool stopAtEnd) {
    path_ = std::move(path);
    index_ = 0;
    reverse_ = reverse;
    stopAtEnd_ = stopAtEnd;
    arrived_ = path_.empty();
    stillFor_ = recoverFor_ = orbitFor_ = 0.0f;
    recoveries_ = 0;
    bestDistance_ = 1e30f;
    noProgressFor_ = 0.0f;
    progressIndex_ = 0;
    started_ = false;
}

void VehicleDriver::Stop() {
    path_.clear();
    index_ = 0;
    arrived_ = true;
}

float VehicleDriver::SteerTowards(const VehiclePose& pose, Vector3 goal, bool reverse) const {
    const Vector3 heading = reverse ? -pose.forward : pose.forward;
    const Vector3 to = goal - pose.position;
    const float ld = std::max(PathPlanner::GroundDistance(pose.position, goal), 0.5f);
    const float alpha = SignedAngle({heading.x, 0, heading.z}, {to.x, 0, to.z});
    // Pure pursuit: the wheel angle whose arc passes through the goal point.
    const float delta = std::atan2(2.0f * settings_.wheelbase * std::sin(alpha), ld);
    float s = delta / (settings_.maxSteerDeg * Pi / 180.0f);
    if (std::fabs(alpha) > Pi * 0.5f) {
        s = alpha > 0 ? 1.0f : -1.0f;  // behind: full lock round
    }
    s = std::clamp(s, -1.0f, 1.0f);
    return reverse ? -s : s;
}

Vector3 VehicleDriver::Lookahead(const VehiclePose& pose) {
    // Advance past waypoints that are reached or already behind the vehicle's progress.
    if (!started_) {
        start_ = pose.position;
        started_ = true;
    }
    while (index_ + 1 < path_.size()) {
        // The first leg starts where the vehicle was when the path was given, so that a
        // vehicle circling its first waypoint still sees when it has come past it.
        const Vector3 a = index_ == 0 ? start_ : path_[index_ - 1];
        const Vector3 b = path_[index_];
        const Vector3 ab{b.x - a.x, 0, b.z - a.z};
        const float len2 = Vector3::Dot(ab, ab);
        const Vector3 ap{pose.position.x - a.x, 0, pose.position.z - a.z};
        const float t = len2 > 1e-6f ? Vector3::Dot(ap, ab) / len2 : 1.0f;
        if (PathPlanner::GroundDistance(pose.position, b) < settings_.arriveRadius || t >= 1.0f) {
            ++index_;
        } else {
            break;
        }
    }
    // The point `lookahead` metres on along the path from the waypoint being driven to.
    float left = settings_.lookahead;
    Vector3 at = pose.position;
    for (std::size_t i = index_; i < path_.size(); ++i) {
        const float seg = PathPlanner::GroundDistance(at, path_[i]);
        if (seg >= left) {
            return at + PathPlanner::GroundDirection(at, path_[i]) * left;
        }
        left -= seg;
        at = path_[i];
    }
    return path_.back();
}

DriveCommand VehicleDriver::Brake(const VehiclePose& pose) const {
    DriveCommand c;
    if (pose.forwardSpeed > 0.8f) {
        c.drive = -1.0f;
    } else if (pose.forwardSpeed < -0.8f) {
        c.drive = 1.0f;
    } else {
        c.handbrake = true;
    }
    return c;
}

DriveCommand VehicleDriver::Update(const VehiclePose& pose, float dt) {
    if (path_.empty() || arrived_) {
        return Brake(pose);
    }
    const float toEnd = PathPlanner::GroundDistance(pose.position, path_.back());
    if (index_ + 1 >= path_.size() && toEnd < settings_.arriveRadius) {
        if (!stopAtEnd_ || std::fabs(pose.forwardSpeed) < 1.0f) {
            arrived_ = true;
        }
        return stopAtEnd_ ? Brake(pose) : DriveCommand{};
    }

    const float dir = reverse_ ? -1.0f : 1.0f;
    if (recoverFor_ > 0.0f) {
        // Backing off the way it came, wheels turned away, before trying again: a couple of
        // metres at a walking pace, not a dash past what it was aiming for.
        recoverFor_ -= dt;
        if (PathPlanner::GroundDistance(pose.position, recoverFrom_) > 2.5f) {
            recoverFor_ = 0.0f;
        }
        const bool fast = std::fabs(pose.forwardSpeed) > 5.0f;
        return DriveCommand{recoverSteer_, fast ? 0.0f : -dir * 0.8f, false};
    }

    const Vector3 goal = Lookahead(pose);
    DriveCommand c;
    c.steer = SteerTowards(pose, goal, reverse_);

    // The end close by but well off to the side is inside the turning circle: circling
    // round it never gets there. Back off with the wheels turned away, a three-point turn.
    const Vector3 heading = reverse_ ? -pose.forward : pose.forward;
    const Vector3 toGoal = path_.back() - pose.position;
    const bool aside = std::fabs(SignedAngle({heading.x, 0, heading.z}, {toGoal.x, 0, toGoal.z})) >
                       70.0f * Pi / 180.0f;
    orbitFor_ = (index_ + 1 >= path_.size() && toEnd < 6.0f && aside) ? orbitFor_ + dt : 0.0f;
    if (orbitFor_ > 1.5f) {
        orbitFor_ = 0.0f;
        ++recoveries_;
        recoverFor_ = 2.0f;
        recoverFrom_ = pose.position;
        recoverSteer_ = -std::copysign(1.0f, c.steer);
        return c;
    }

    float target = reverse_ ? settings_.reverseKmh : settings_.cruiseKmh;
    target *= std::max(0.35f, 1.0f - 0.6f * std::fabs(c.steer));
    if (stopAtEnd_ && index_ + 1 >= path_.size()) {
        target = std::min(target, 2.0f + toEnd * 1.5f);
    }
    const float speed = pose.forwardSpeed * dir;  // along the way we want to go
    if (speed < -0.5f) {
        c.drive = dir;  // rolling the wrong way: brake first
    } else {
        const float err = target - speed;
        float push = 0.0f;
        if (err > 0.0f) {
            push = std::clamp(0.25f + err * 0.15f, 0.0f, 1.0f);
        } else if (err < -2.0f) {
            push = std::clamp(err * 0.2f, -1.0f, 0.0f);
        }
        c.drive = push * dir;
    }

    // Getting no nearer to the waypoint for long (crawling round against something) is
    // stuck too.
    if (progressIndex_ != index_) {
        progressIndex_ = index_;
        bestDistance_ = 1e30f;
        noProgressFor_ = 0.0f;
    }
    const float toTarget = PathPlanner::GroundDistance(pose.position, path_[index_]);
    if (toTarget < bestDistance_ - 1.0f) {
        bestDistance_ = toTarget;
        noProgressFor_ = 0.0f;
    } else {
        noProgressFor_ += dt;
    }
    // No movement while pushing: back off, then try again.
    const bool noProgress = noProgressFor_ > settings_.noProgressSeconds;
    if ((std::fabs(pose.forwardSpeed) < 0.5f && c.drive * dir > 0.0f) || noProgress) {
        stillFor_ += dt;
        if (stillFor_ > settings_.stuckSeconds || noProgress) {
            noProgressFor_ = 0.0f;
            bestDistance_ = 1e30f;
            stillFor_ = 0.0f;
            ++recoveries_;
            recoverFor_ = 1.5f;
            recoverFrom_ = pose.position;
            recoverSteer_ = -c.steer;
        }
    } else {
        stillFor_ = 0.0f;
    }
    return c;
}

}  // namespace game::autoplay
