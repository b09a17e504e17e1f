#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Whether the device can reach a network at all, as the platform sees it: on Linux, a
// default route (IPv4 or IPv6) that is up on an interface other than loopback. It says
// nothing about a given server being reachable; downloads still handle their own errors.
//
// A forced answer replaces the platform's view: forced offline is the setting that tests
// and developers use to play without internet (downloads then fail at once as well).
class NetworkReachability {
public:
    static bool IsReachable();

    // nullopt: ask the platform; true or false: that answer.
    static void SetForced(std::optional<bool> reachable);
    static std::optional<bool> Forced();
    static void SetForcedOffline(bool offline) {
        SetForced(offline ? std::optional<bool>(false) : std::nullopt);
    }

    // The platform's view, read from the route tables in `procNet` (/proc/net).
    static bool HasDefaultRoute(const std::filesystem::path& procNet = "/proc/net");
};

}  // namespace engine
