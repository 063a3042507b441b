/*
 * Tests the registry reader GetKeyValue and StartSysInfo against an in-memory registry, plus the
 * About texts. FakeRegistry hands out openKey, queryValue and closeKey callbacks over its maps and
 * records every key asked for and how many stay open, so tests check both the order of lookups and
 * that each opened key is closed. StartSysInfoTest adds a file probe and a program starter that
 * record their paths, showing which viewer key was consulted and what was started.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "about/about_texts.h"
#include "about/sysinfo_lookup.h"
#include "base/version.h"

namespace quib::about {
namespace {

// Little-endian, low byte first, with an optional two-byte zero terminator: u"x" becomes 78 00 00
// 00.
std::vector<std::uint8_t> Utf16(std::u16string_view text, bool terminated = true) {
    std::vector<std::uint8_t> bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    if (terminated) {
        bytes.push_back(0);
        bytes.push_back(0);
    }
    return bytes;
}

// A registry below the machine root that, like it does for an ordinary
// user, refuses every key opened with write rights.
class FakeRegistry {
public:
    static constexpr std::uint32_t kWriteRights = 0x00000026;  // set value, create subkey, create link

    // Putting the same key and name again overwrites the value; the key is listed again each time,
    // which Has tolerates.
    void Put(const std::string& key, const std::string& name, RegistryValue value) {
        values_[{key, name}] = std::move(value);
        keys_.push_back(key);
    }
    void Lock(const std::string& key) { locked_.push_back(key); }

    std::vector<std::string> opened;  // every key asked for, in order
    int openKeys = 0;                 // opened and not yet closed

    RegistryFunctions Functions() {
        RegistryFunctions f;
        // Refuses roots other than the machine root, any access with a write bit, unknown keys and
        // locked ones; the key is recorded in opened even when refused.
        f.openKey = [this](RegistryRoot root, std::string_view keyName,
                           std::uint32_t access) -> std::optional<RegistryKey> {
            opened.emplace_back(keyName);
            const std::string key(keyName);
            if (root != RegistryRoot::LocalMachine || (access & kWriteRights) != 0 || !Has(keys_, key) ||
                Has(locked_, key)) {
                return std::nullopt;
            }
            handles_.push_back(key);
            ++openKeys;
            // Handles are 1-based positions in handles_, so 0 is never handed out and queryValue
            // finds the key at handle - 1.
            return handles_.size();
        };
        f.queryValue = [this](RegistryKey handle, std::string_view name) {
            const auto it = values_.find({handles_.at(handle - 1), std::string(name)});
            // A missing name gives a default-constructed RegistryValue, which the tests expect
            // GetKeyValue to report as not found.
            return it == values_.end() ? RegistryValue{} : it->second;
        };
        // Closing only lowers the count; handles_ keeps its entries, so handle numbers are never
        // reused.
        f.closeKey = [this](RegistryKey) { --openKeys; };
        return f;
    }

private:
    static bool Has(const std::vector<std::string>& list, const std::string& key) {
        for (const std::string& k : list) {
            if (k == key) return true;
        }
        return false;
    }

    std::map<std::pair<std::string, std::string>, RegistryValue> values_;
    std::vector<std::string> keys_;
    std::vector<std::string> locked_;
    std::vector<std::string> handles_;
};

// passedIn is the text held before the call and expected the text after it; EmptyText starts from
// "old" to show it is replaced.
struct ValueCase {
    const char* name;
    RegistryValue value;
    const char* passedIn;
    const char* expected;
};

class GetKeyValueRead : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueRead, ReadsByType) {
    const ValueCase& c = GetParam();
    FakeRegistry registry;
    registry.Put("K", "V", c.value);
    std::string keyVal = c.passedIn;
    EXPECT_TRUE(GetKeyValue(registry.Functions(), RegistryRoot::LocalMachine, "K", "V", keyVal));
    EXPECT_EQ(keyVal, c.expected);
    EXPECT_EQ(registry.openKeys, 0);
}

// By that rule {0x34, 0x12, 0, 0} reads as 0, 0, 12, 34, i.e. &h001234 = 4660, while {0x01, 0x02,
// 0, 0} gives 0, 0, 2, 1, i.e. &h0021 = 33 rather than 513. Each case is named after its name
// field.
INSTANTIATE_TEST_SUITE_P(
    Types, GetKeyValueRead,
    ::testing::Values(
        ValueCase{"TextWithTerminator", {true, kRegSz, Utf16(u"C:\\Tools\\viewer.exe")}, "", "C:\\Tools\\viewer.exe"},
        ValueCase{"TextWithoutTerminator", {true, kRegSz, Utf16(u"C:\\a b", false)}, "", "C:\\a b"},
        ValueCase{"TextNotAscii", {true, kRegSz, Utf16(u"C:\\ツール\\情報.exe")}, "", "C:\\ツール\\情報.exe"},
        ValueCase{"EmptyText", {true, kRegSz, Utf16(u"")}, "old", ""},
        // Last byte first, each as hexadecimal without leading zeros: 00 12 -> &h012.
        ValueCase{"NumberOneByte", {true, kRegDword, {0x12, 0, 0, 0}}, "", "18"},
        ValueCase{"NumberTwoBytes", {true, kRegDword, {0x34, 0x12, 0, 0}}, "", "4660"},
        ValueCase{"NumberSmallBytesLoseTheirZeros", {true, kRegDword, {0x01, 0x02, 0, 0}}, "", "33"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// Each failed read empties the text instead of leaving "before". The absent and locked keys are
// refused at open, so only the read of the missing name "Other" opens a key.
TEST(GetKeyValueMissing, MissingKeyOrValueEmptiesTheText) {
    FakeRegistry registry;
    registry.Put("K", "V", {true, kRegSz, Utf16(u"x")});
    registry.Put("Locked", "V", {true, kRegSz, Utf16(u"x")});
    registry.Lock("Locked");
    const RegistryFunctions functions = registry.Functions();

    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(functions, RegistryRoot::LocalMachine, "Absent", "V", keyVal));
    EXPECT_EQ(keyVal, "");
    keyVal = "before";
    EXPECT_FALSE(GetKeyValue(functions, RegistryRoot::LocalMachine, "Locked", "V", keyVal));
    EXPECT_EQ(keyVal, "");
    keyVal = "before";
    EXPECT_FALSE(GetKeyValue(functions, RegistryRoot::LocalMachine, "K", "Other", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.openKeys, 0);  // the one opened key was closed again
}

// The viewer as the tests install it, and the services around a fake registry.
class StartSysInfoTest : public ::testing::Test {
protected:
    FakeRegistry registry;
    std::vector<std::string> existingFiles;
    std::vector<std::string> filesTested;
    std::vector<std::string> started;
    bool startSucceeds = true;

    // Bundles the registry lookup, a file probe that records each path and answers from
    // existingFiles, and a starter that records each path and returns startSucceeds.
    SysInfoServices Services() {
        return {RegistryLookup(registry.Functions()),
                [this](const std::string& path) {
                    filesTested.push_back(path);
                    for (const std::string& f : existingFiles) {
                        if (f == path) return true;
                    }
                    return false;
                },
                [this](const std::string& path) {
                    started.push_back(path);
                    return startSucceeds;
                }};
    }

    void PutViewerPath(const std::u16string& path) {
        registry.Put(kViewerKey, kViewerValue, {true, kRegSz, Utf16(path)});
    }
    void PutViewerFolder(const std::u16string& folder) {
        registry.Put(kViewerFolderKey, kViewerFolderValue, {true, kRegSz, Utf16(folder)});
    }
};

// A readable first key is started as written, with no file probe, and the folder key is never
// opened.
TEST_F(StartSysInfoTest, FirstKeyUsedUnchangedSecondNotConsulted) {
    PutViewerPath(u"C:\\Viewer\\sysinfo.exe");
    PutViewerFolder(u"C:\\Elsewhere");
    const SysInfoOutcome outcome = StartSysInfo(Services());
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.path, "C:\\Viewer\\sysinfo.exe");
    EXPECT_EQ(started, std::vector<std::string>{"C:\\Viewer\\sysinfo.exe"});
    EXPECT_EQ(registry.opened, std::vector<std::string>{kViewerKey});
    EXPECT_TRUE(filesTested.empty());
}

// Without the first key, the folder from the second is joined with \MSINFO32.EXE, probed and
// started; both keys are asked for in that order.
TEST_F(StartSysInfoTest, SecondKeyNamesTheFolderOfTheViewer) {
    PutViewerFolder(u"C:\\Shared");
    existingFiles.push_back("C:\\Shared\\MSINFO32.EXE");
    const SysInfoOutcome outcome = StartSysInfo(Services());
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.path, "C:\\Shared\\MSINFO32.EXE");
    EXPECT_EQ(registry.opened, (std::vector<std::string>{kViewerKey, kViewerFolderKey}));
}

// When the probe denies the joined file, exactly that one path is probed and nothing is started.
TEST_F(StartSysInfoTest, SecondKeyWithoutViewerFileStartsNothing) {
    PutViewerFolder(u"C:\\Shared");
    EXPECT_FALSE(StartSysInfo(Services()).started);
    EXPECT_EQ(filesTested, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});
    EXPECT_TRUE(started.empty());
}

TEST_F(StartSysInfoTest, UnreadableKeyCountsAsMissing) {
    PutViewerPath(u"C:\\Viewer\\sysinfo.exe");
    registry.Lock(kViewerKey);
    PutViewerFolder(u"C:\\Shared");
    existingFiles.push_back("C:\\Shared\\MSINFO32.EXE");
    EXPECT_EQ(StartSysInfo(Services()).path, "C:\\Shared\\MSINFO32.EXE");

    // Clearing drops the path recorded by the first run, so the check sees only the second run,
    // with both keys locked.
    registry.Lock(kViewerFolderKey);
    started.clear();
    EXPECT_FALSE(StartSysInfo(Services()).started);
    EXPECT_TRUE(started.empty());
}

// A value of type 3 fails the read like a refused key, so the folder fallback runs; the direct
// read also empties "keep".
TEST_F(StartSysInfoTest, ValueOfAnotherTypeCountsAsUnreadable) {
    registry.Put(kViewerKey, kViewerValue, {true, 3, {1, 2, 3}});  // binary
    PutViewerFolder(u"C:\\Shared");
    existingFiles.push_back("C:\\Shared\\MSINFO32.EXE");
    EXPECT_EQ(StartSysInfo(Services()).path, "C:\\Shared\\MSINFO32.EXE");
    EXPECT_EQ(started, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});

    std::string keyVal = "keep";
    EXPECT_FALSE(GetKeyValue(registry.Functions(), RegistryRoot::LocalMachine, kViewerKey, kViewerValue, keyVal));
    EXPECT_EQ(keyVal, "");
}

// A number value still counts as read: its decimal text goes to the starter, and when that start
// fails the folder key is not tried.
TEST_F(StartSysInfoTest, NumberPathIsReadButCannotStart) {
    registry.Put(kViewerKey, kViewerValue, {true, kRegDword, {0x12, 0, 0, 0}});
    PutViewerFolder(u"C:\\Shared");
    existingFiles.push_back("C:\\Shared\\MSINFO32.EXE");
    startSucceeds = false;  // "18" names no program
    const SysInfoOutcome outcome = StartSysInfo(Services());
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(started, std::vector<std::string>{"18"});
    EXPECT_EQ(registry.opened, std::vector<std::string>{kViewerKey});
}

TEST_F(StartSysInfoTest, ErrorWhileStartingGivesTheMessage) {
    PutViewerPath(u"C:\\Viewer\\sysinfo.exe");
    SysInfoServices services = Services();
    // A throwing starter must come back as not started instead of letting the exception escape.
    services.startProgram = [](const std::string&) -> bool { throw std::runtime_error("no such program"); };
    EXPECT_FALSE(StartSysInfo(services).started);
}

TEST(AboutTexts, CaptionAndVersion) {
    EXPECT_EQ(AboutCaption(text::kJapanese), "Quib9.4.2J");
    EXPECT_EQ(AboutCaption(text::kEnglish), "About Quib");
    EXPECT_EQ(AboutTitle(), "Quib");
    // "Version" is joined to the version text directly, with no space.
    EXPECT_EQ(VersionLabel(), std::string("Version") + kVersionText);
}

}  // namespace
}  // namespace quib::about
