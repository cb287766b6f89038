#include "platform/io/LocalStore.h"
#include "platform/io/Files.h"

#include <csignal>
#include <sys/resource.h>

namespace platform {
namespace {

using namespace base;
using namespace support;

/// Makes every write that would grow a file past a small size fail, as on a full disk.
auto fillDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{64 * 1024, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return ScopeExit([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

TEST(LocalStore, RecordsOutliveTheGameWhateverTheirSlotIsCalled) {
    const TemporaryFolder data;
    const std::string hostile = "x'); DROP TABLE entries; --";
    {
        LocalStore store(data.path / "new");
        store.write("user", "old");
        store.write("user", "Ключ");
        store.write(hostile, "");
    }
    LocalStore store(data.path / "new");
    EXPECT_EQ(store.read("user"), "Ключ");
    EXPECT_EQ(store.read(hostile), "");
    EXPECT_EQ(store.read("never"), std::nullopt);
}

TEST(LocalStore, EachDamagedDatabaseIsKeptAsideAndTheGameStartsAfresh) {
    const TemporaryFolder data;
    const CapturedLog log;
    LocalStore(data.path).write("user", std::string(20000, 'x'));
    auto torn = readFile(data.path / "saves.db");
    std::fill(torn.begin() + 4096, torn.end(), 0xAB);
    const auto foreign = toBytes(std::string(500, '?'));

    for (const auto& damaged : {torn, foreign}) {
        writeFile(data.path / "saves.db", damaged);
        LocalStore store(data.path);
        EXPECT_EQ(store.read("user"), std::nullopt);
        store.write("user", "fresh");
        EXPECT_EQ(store.read("user"), "fresh");
    }
    EXPECT_EQ(readFile(data.path / "saves.db.damaged"), torn);
    EXPECT_EQ(readFile(data.path / "saves.db.damaged2"), foreign);
    EXPECT_THAT(log.lines, Contains(HasSubstr("starts afresh")));
}

TEST(LocalStore, AFullDiskFailsAWriteAndLeavesTheEarlierRecordOrFileWhole) {
    const TemporaryFolder data;
    const std::string large(1 << 20, 'x');
    LocalStore store(data.path);
    store.write("user", "earlier");
    writeFile(data.path / "cloud", "earlier");
    {
        const auto full = fillDisk();
        EXPECT_THAT(errorOf([&] { store.write("user", large); }), HasSubstr("saves.db"));
        EXPECT_THAT(errorOf([&] { writeFile(data.path / "cloud", large); }), HasSubstr("Cannot write"));
    }
    EXPECT_EQ(store.read("user"), "earlier");
    EXPECT_EQ(asText(readFile(data.path / "cloud")), "earlier");
}

TEST(LocalStore, WhatCouldNotBeReadIsNotWrittenOver) {
    const TemporaryFolder data;
    const CapturedLog log;
    const auto file = data.path / "saves.db";
    LocalStore(data.path).write("user", "veteran");

    LocalStore store(data.path);
    std::filesystem::rename(file, data.path / "away");
    std::filesystem::create_directories(file / "obstacle");
    EXPECT_THAT(errorOf([&] { store.read("user"); }), HasSubstr("saves.db"));
    std::filesystem::remove_all(file);
    std::filesystem::rename(data.path / "away", file);

    EXPECT_THAT(errorOf([&] { store.write("user", "newcomer"); }), HasSubstr("could not be read"));
    EXPECT_EQ(store.read("user"), "veteran");
}

} // namespace
} // namespace platform
