// The same results run after run, and the same results as the last accepted
// commit: a 20 s drive of a truck with a trailer into a crate ends at the
// same poses, to the last bit within a process and to a stored checksum of
// the rounded poses across commits (docs/physics.md, "Determinism").

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "physics_fixture.hpp"

namespace hp::test {
namespace {

// The pose and speeds at the end of a 20 s drive with a trailer and an
// obstacle, as raw bits.
struct DriveResult {
    Vec3 truck_position, trailer_position, crate_position, velocity;
    Quat truck_rotation, trailer_rotation;
    float rpm;
};

DriveResult scripted_drive() {
    PhysicsScene scene;
    scene.ground();
    Truck t = scene.truck({0, 0.1f, 0});
    RigidBody& tr = scene.trailer(t, t.root->transform().transform_point({0, 1.0f, -3.0f}));
    RigidBody& obstacle = scene.crate("Crate", {-1, 0.5f, 15}, 200);
    for (int frame = 0; frame < 1000; ++frame) {
        double time = frame * 0.02;
        t.drive(time < 12 ? 1800.0f : -900.0f);
        t.steer(time < 5 ? 0.0f : (time < 10 ? -15.0f : 10.0f));
        t.brake(time > 17 ? 2000.0f : 0.0f);
        scene.steps(1);
    }
    return {t.position(),     tr.transform().position(),      obstacle.transform().position(),
            t.body->velocity, t.root->transform().rotation(), tr.transform().rotation(),
            t.wheels[2]->rpm};
}

// The result rounded to a millimetre (positions), a millimetre a second
// (velocity), 1e-4 (rotation components, sign chosen so that w >= 0) and a
// hundredth of a turn a minute, as integers in a fixed order.
std::vector<long long> rounded(const DriveResult& r) {
    std::vector<long long> out;
    auto add = [&out](float v, float unit) { out.push_back(std::llround(v / unit)); };
    for (Vec3 v : {r.truck_position, r.trailer_position, r.crate_position, r.velocity})
        for (float c : {v.x, v.y, v.z}) add(c, 1e-3f);
    for (Quat q : {r.truck_rotation, r.trailer_rotation}) {
        const float s = q.w < 0 ? -1.0f : 1.0f;
        for (float c : {q.x, q.y, q.z, q.w}) add(s * c, 1e-4f);
    }
    add(r.rpm, 1e-2f);
    return out;
}

// FNV-1a over the decimal text of the rounded values: the same on every
// platform whatever its integer layout.
std::string checksum(const std::vector<long long>& values) {
    std::uint64_t h = 14695981039346656037ull;
    for (long long v : values)
        for (char ch : std::to_string(v) + ",") {
            h ^= static_cast<unsigned char>(ch);
            h *= 1099511628211ull;
        }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The accepted checksum: the first line of the file that is not a comment.
std::string stored_checksum(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') return line.substr(0, line.find_first_of(" \t\r"));
    return {};
}

TEST(Determinism, TwentySecondDriveEndsAtTheSamePoseBitForBit) {
    DriveResult a = scripted_drive();
    DriveResult b = scripted_drive();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_GT(distance(a.truck_position, Vec3{}), 20.0f);             // it really went somewhere
    EXPECT_GT(distance(a.crate_position, Vec3{-1, 0.5f, 15}), 0.5f);  // and hit the crate
}

TEST(Determinism, TwentySecondDriveMatchesTheStoredChecksum) {
    const std::string path = HP_TEST_DIR "/platform/physics/data/drive_checksum.txt";
    const std::string stored = stored_checksum(path);
    ASSERT_FALSE(stored.empty()) << "no checksum in " << path;
    const std::vector<long long> values = rounded(scripted_drive());
    std::ostringstream seen;
    for (long long v : values) seen << v << ' ';
    EXPECT_EQ(checksum(values), stored)
        << "The physics results changed. If the change is meant, write the new checksum into "
        << path << " and the reason under \"Accepted changes\" in docs/physics.md.\n"
        << "Rounded values now: " << seen.str();
}

}  // namespace
}  // namespace hp::test
