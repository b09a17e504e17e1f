/*
 * Writes small route tables in the kernel's text format into a temporary folder and checks whether
 * a default route is found in them. A second test covers the process-wide forced answer, which
 * comes before the platform's view until it is cleared.
 */
#include "engine/platform/net/NetworkReachability.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// This route is up, but it leads to a single address and sits on lo, so it must not count as a way
// out.
const char* kLoopbackV6 =
    "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n";

// The platform's view comes from the kernel's route tables; each case is one machine.
TEST(NetworkReachabilityTest, ADefaultRouteThatIsUpOffLoopbackMeansReachable) {
    struct Case {
        const char* name;
        std::string ipv4;  // rows after the header
        // The whole file, as the ipv6 table has no header row.
        std::string ipv6;
        bool reachable;
    };
    // A default route has an all-zero destination with an all-zero mask or prefix length. The
    // lowest flag bit means up: 0003 and 0001 have it, 0002 and 00200200 do not. The unreachable
    // ipv6 row names eth0, so it is not the interface that rules it out.
    const Case cases[] = {
        {"ipv4 default via a gateway",
         "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
         "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         kLoopbackV6, true},
        {"only a local subnet", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         kLoopbackV6, false},
        {"default route down", "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         false},
        {"default route on loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
         "", false},
        {"ipv6 default only", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
         true},
        {"ipv6 unreachable default", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200     eth0\n",
         false},
        {"garbage rows", "eth0 zz\nnot a route at all\n", "zz\n", false},
    };
    const fs::path dir =
        fs::temp_directory_path() / ("cropline-routes-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir);
        // Each temporary stream closes at the end of its statement, so the table is fully written
        // before it is read.
        std::ofstream(dir / "route") << kHeader << c.ipv4;
        std::ofstream(dir / "ipv6_route") << c.ipv6;
        EXPECT_EQ(NetworkReachability::HasDefaultRoute(dir), c.reachable);
        fs::remove_all(dir);
    }
    EXPECT_FALSE(NetworkReachability::HasDefaultRoute(dir));  // no route tables at all
    // A pipe or a directory in a table's place reads as no route at once, never waits.
    fs::create_directories(dir / "ipv6_route");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here.
    ASSERT_EQ(::mkfifo((dir / "route").c_str(), 0600), 0);
    EXPECT_FALSE(NetworkReachability::HasDefaultRoute(dir));
    fs::remove_all(dir);
}

TEST(NetworkReachabilityTest, AForcedAnswerReplacesThePlatformsView) {
    NetworkReachability::SetForcedOffline(true);
    EXPECT_FALSE(NetworkReachability::IsReachable());
    EXPECT_EQ(NetworkReachability::Forced(), std::optional<bool>(false));
    NetworkReachability::SetForced(true);
    EXPECT_TRUE(NetworkReachability::IsReachable());
    // Turning forced offline off clears the forced answer altogether; it does not force online.
    // The true set just above goes with it.
    NetworkReachability::SetForcedOffline(false);
    EXPECT_EQ(NetworkReachability::Forced(), std::nullopt);
    // The real answer depends on the machine running the test, so the two calls are compared with
    // each other.
    EXPECT_EQ(NetworkReachability::IsReachable(), NetworkReachability::HasDefaultRoute());
}

}  // namespace
}  // namespace engine
