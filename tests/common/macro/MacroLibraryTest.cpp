// The PC macro library: its operations and the library file on disk.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/macro/MacroLibrary.h"
#include "common/macro/MacroName.h"

namespace macro {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The default library image from the build tree, passed to CheckPCMacro as the library to start
// from when file_ is missing.
Bytes DefaultLibrary() {
    return ReadFile(fs::path(ORVAN_BUILT_IMAGE_DIR) / "PCMacroData.bin");
}

// A library record with a name and a body.
Bytes Record(std::u16string_view name, const Bytes& body) {
    // A record is 272 bytes: a 16-byte name field, then a 256-byte body. The body is zero-filled,
    // so unset body bytes read as 0x00. 100 such records make the 27200-byte library file.
    Bytes record(272, 0);
    EncodeName(name, std::span(record).first(16));
    std::ranges::copy(body, record.begin() + 16);
    return record;
}

class MacroLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name keep the folders of different tests and runs apart.
        // remove_all clears anything an interrupted earlier run left behind.
        dir_ =
            fs::temp_directory_path() /
            ("macro-library-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "data" / kLibraryFileName;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A library with the given names, in a fresh file.
    void Start(const std::vector<std::u16string>& names) {
        // An ASSERT inside this helper only returns from the helper. The failure is still
        // recorded, but the calling test carries on with a partial library.
        ASSERT_TRUE(library_.CheckPCMacro(file_, DefaultLibrary()).ok());
        for (const auto& name : names) ASSERT_TRUE(library_.AddMacro(name).ok());
    }

    std::vector<std::u16string> NamesOnDisk() const {
        MacroLibrary reread;
        // A fresh MacroLibrary reads file_, so the result shows what reached the disk rather than
        // what library_ holds in memory.
        EXPECT_TRUE(reread.CheckPCMacro(file_, {}).ok());
        return reread.names();
    }

    fs::path dir_;
    fs::path file_;
    MacroLibrary library_;
};

TEST_F(MacroLibraryTest, FirstStartWritesTheDefaultLibrary) {
    const Result result = library_.CheckPCMacro(file_, DefaultLibrary());
    ASSERT_TRUE(result.ok()) << result.detail;
    const Bytes file = ReadFile(file_);
    ASSERT_EQ(file.size(), 27200u);
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Apart from the single 0xFF at offset 26897 the default image is all zero, and count()
        // being 0 shows that no slot in it is taken.
        ASSERT_EQ(file[i], i == 26897 ? 0xFF : 0x00) << i;
    }
    EXPECT_EQ(library_.count(), 0);
}

TEST_F(MacroLibraryTest, ShortAndLongLibraryFiles) {
    fs::create_directories(file_.parent_path());
    // One whole record and the name of the second.
    Bytes shortFile = Record(u"one", {0xA1, 0x21, 0x00});
    const Bytes second = Record(u"two", {});
    // The file is 272 + 16 = 288 bytes: the second record stops right after its name field.
    shortFile.insert(shortFile.end(), second.begin(), second.begin() + 16);
    WriteFile(file_, shortFile);
    ASSERT_TRUE(library_.CheckPCMacro(file_, DefaultLibrary()).ok());
    // The cut record still counts because its name is present, and its first body byte reads as
    // 0x00.
    EXPECT_EQ(library_.names(), (std::vector<std::u16string>{u"one", u"two"}));
    EXPECT_EQ(library_.body(1)[0], 0x00);
    EXPECT_EQ(library_.OpenMacro(0).list.size(), 3u);

    // A longer file is read as far as the 100 records go.
    Bytes longFile(27200 + 500, 0x00);
    // Slot 99 is the last of the 100; slots 0 to 98 stay zero and so are free.
    std::ranges::copy(Record(u"last", {0xA1, 0x00}), longFile.begin() + 99 * 272);
    // 500 bytes of 0x41 lie past the 100 records; allBytes below shows they are not kept.
    std::fill(longFile.begin() + 27200, longFile.end(), 0x41);
    WriteFile(file_, longFile);
    ASSERT_TRUE(library_.Reload().ok());
    EXPECT_EQ(library_.names(), std::vector<std::u16string>{u"last"});  // gaps closed
    EXPECT_EQ(library_.allBytes().size(), 27200u);
}

TEST_F(MacroLibraryTest, NamesAreComparedExactly) {
    Start({u"abc"});
    // The two names differ only in case, so "ABC" is a new name next to "abc".
    EXPECT_TRUE(library_.AddMacro(u"ABC").ok());
    const Bytes before = ReadFile(file_);
    EXPECT_EQ(library_.AddMacro(u"abc").status, Status::NameExists);
    EXPECT_EQ(library_.RenameMacro(1, u"ABC").status, Status::NameExists);  // its own name
    EXPECT_EQ(library_.RenameMacro(1, u"abc").status, Status::NameExists);
    EXPECT_EQ(library_.AddMacro(u"").status, Status::Ignored);
    EXPECT_EQ(ReadFile(file_), before);

    // "Abc" matches neither name exactly, so the rename succeeds and the renamed macro stays
    // selected at index 1.
    const Result renamed = library_.RenameMacro(1, u"Abc");
    EXPECT_TRUE(renamed.ok());
    EXPECT_EQ(renamed.selection, 1);
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::u16string>{u"abc", u"Abc"}));
}

TEST_F(MacroLibraryTest, NewMacroNameFieldAndBody) {
    Start({u"abc", u"12345678"});
    // The 16-byte name field holds each character as two bytes, high byte first, padded with
    // zeros: "abc" takes 6 bytes and 10 zeros follow.
    const std::span<const std::uint8_t> abc = library_.descriptor(0);
    EXPECT_EQ(Bytes(abc.begin(), abc.end()),
              (Bytes{0, 'a', 0, 'b', 0, 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Eight characters fill all 16 bytes, so no terminating zero fits and the low byte of '8' is
    // the last byte.
    EXPECT_EQ(library_.descriptor(1)[15], '8');
    const OpenedMacro opened = library_.OpenMacro(0);
    EXPECT_TRUE(opened.list.empty());  // an empty body has no header line either
    // length() is 1 for a new macro although its list is empty, the body being just its 0x00.
    EXPECT_EQ(opened.length, 1u);
}

TEST_F(MacroLibraryTest, DeleteMovesSlotsDownAndSelects) {
    struct Case {
        int deleted;
        std::vector<std::u16string> left;
        int selection;
    };
    // The selection moves to the entry before the deleted one, or stays 0 when the first entry is
    // deleted. Deleting 2 selects 1, and deleting 1 selects 0.
    const Case cases[] = {
        {0, {u"b", u"c"}, 0},
        {1, {u"a", u"c"}, 0},
        {2, {u"a", u"b"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        fs::remove_all(file_.parent_path());
        library_ = MacroLibrary();
        Start({u"a", u"b", u"c"});
        const Result result = library_.DeleteMacro(c.deleted);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.selection, c.selection);
        EXPECT_EQ(library_.names(), c.left);
        EXPECT_EQ(NamesOnDisk(), c.left);
    }
    // The last case left "a" and "b". Deleting both leaves no selection (-1), and a delete on the
    // empty library is ignored.
    library_.DeleteMacro(0);
    const Result last = library_.DeleteMacro(0);
    EXPECT_TRUE(last.ok());
    EXPECT_EQ(last.selection, -1);
    EXPECT_EQ(library_.count(), 0);
    EXPECT_EQ(library_.DeleteMacro(0).status, Status::Ignored);
}

TEST_F(MacroLibraryTest, NinetyNineAndAHundredMacros) {
    std::vector<std::u16string> names;
    for (int i = 0; i < 99; ++i) names.push_back(u"m" + Utf16OfUtf8(std::to_string(i)));
    Start(names);
    const fs::path single = dir_ / "single.bin";
    WriteFile(single, Record(u"new", {0x00}));
    // At 99 macros, importing a single record is refused although the library is not yet full.
    EXPECT_EQ(library_.ImportOne(single, 0).status, Status::Ignored);
    EXPECT_FALSE(library_.full());

    EXPECT_TRUE(library_.AddMacro(u"m99").ok());
    EXPECT_TRUE(library_.full());
    EXPECT_EQ(library_.AddMacro(u"m100").status, Status::Ignored);
    EXPECT_EQ(NamesOnDisk().size(), 100u);
}

TEST_F(MacroLibraryTest, ImportOneAddsOrRefusesADuplicate) {
    Start({u"a"});
    const fs::path single = dir_ / "single.bin";
    WriteFile(single, Record(u"b", {0xA1, 0x21, 0x00}));
    // The imported record is appended after "a" and selected. Its body comes back as hex up to and
    // including the 0x00.
    const Result added = library_.ImportOne(single, 0);
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(added.selection, 1);
    EXPECT_EQ(library_.OpenMacro(1).hex, "A12100");

    const Bytes before = ReadFile(file_);
    // Importing the same record again clashes with "b": nothing is added and the file keeps its
    // bytes.
    EXPECT_EQ(library_.ImportOne(single, 0).status, Status::NameExists);
    EXPECT_EQ(library_.count(), 2);
    EXPECT_EQ(ReadFile(file_), before);

    // A record without a name would be a free slot: not taken.
    WriteFile(single, Record(u"", {0xA1, 0x00}));
    EXPECT_EQ(library_.ImportOne(single, 0).status, Status::Ignored);

    const Result missing = library_.ImportOne(dir_ / "missing.bin", 0);
    EXPECT_EQ(missing.status, Status::ReadFailed);
    EXPECT_EQ(missing.path, dir_ / "missing.bin");
}

TEST_F(MacroLibraryTest, ImportAllKeepsWhatAShortFileDoesNotCover) {
    Start({u"a", u"b", u"c"});
    const fs::path all = dir_ / "all.bin";
    // Only slot 0 is replaced; slots 1 and 2 keep "b" and "c" because the import file holds no
    // more records.
    WriteFile(all, Record(u"x", {0xA2, 0x22, 0x00}));  // one record only
    ASSERT_TRUE(library_.ImportAll(all).ok());
    EXPECT_EQ(library_.names(), (std::vector<std::u16string>{u"x", u"b", u"c"}));
    EXPECT_EQ(NamesOnDisk(), library_.names());
}

TEST_F(MacroLibraryTest, ExportAppendsBinAlways) {
    Start({u"a"});
    // A header line and one left-button press store the two-byte body A1 00.
    ASSERT_TRUE(library_.StoreList(0, {"00", "1 LeftKey CODE:00A1"}).ok());
    ASSERT_TRUE(library_.ExportOne(0, dir_ / "one.bin").ok());
    // ExportOne appends ".bin" even when the given name already ends in it, giving "one.bin.bin".
    const Bytes one = ReadFile(dir_ / "one.bin.bin");
    EXPECT_EQ(one, Record(u"a", {0xA1, 0x00}));
    ASSERT_TRUE(library_.ExportAll(dir_ / "all").ok());
    EXPECT_EQ(ReadFile(dir_ / "all.bin"), ReadFile(file_));
    EXPECT_EQ(library_.ExportOne(1, dir_ / "none").status, Status::Ignored);

    // Without its folder the export fails, and the reported path already carries the appended
    // ".bin".
    const Result failed = library_.ExportAll(dir_ / "no-folder" / "all");
    EXPECT_EQ(failed.status, Status::WriteFailed);
    EXPECT_EQ(failed.path, dir_ / "no-folder" / "all.bin");
}

TEST_F(MacroLibraryTest, StoreListRefusesABodyThatDoesNotFit) {
    Start({u"a"});
    EventList list{"00"};
    for (int i = 0; i < 85; ++i) list.push_back("0 50");  // a full body: 256 bytes with the 0x00
    ASSERT_TRUE(library_.StoreList(0, list).ok());
    EXPECT_EQ(library_.length(0), 256u);
    // The two added lines push the body past 256 bytes. The store is refused, and the stored body
    // keeps its 256 bytes and its 86 lines, the header plus 85 pauses.
    list.push_back("8 FC");
    list.push_back("8 FC");
    EXPECT_EQ(library_.StoreList(0, list).status, Status::TooLong);
    EXPECT_EQ(library_.length(0), 256u);
    EXPECT_EQ(library_.OpenMacro(0).list.size(), 86u);
}

TEST_F(MacroLibraryTest, UnwritableFolderLeavesTheLibraryAsItWas) {
    Start({u"a", u"b"});
    ASSERT_TRUE(library_.StoreList(0, {"00", "0 50"}).ok());
    const Bytes before = library_.allBytes();
    // The folder turns into a plain file: nothing can be written there, also
    // not by root.
    fs::remove_all(file_.parent_path());
    WriteFile(file_.parent_path(), {1});

    for (const Result& result :
         {library_.AddMacro(u"c"), library_.RenameMacro(0, u"z"), library_.DeleteMacro(0),
          library_.StoreList(0, {"00", "0 60"}), library_.WriteLibraryFile()}) {
        EXPECT_EQ(result.status, Status::WriteFailed);
        EXPECT_EQ(result.path, file_);
        EXPECT_FALSE(result.detail.empty());
    }
    EXPECT_EQ(library_.allBytes(), before);
    // Length 4 is the earlier "0 50" body, a 3-byte pause plus 0x00, so the refused "0 60" store
    // was not kept.
    EXPECT_EQ(library_.length(0), 4u);
}

TEST_F(MacroLibraryTest, UnreadableLibraryFileIsNeitherTakenNorReplaced) {
    Start({u"a"});
    fs::remove(file_);
    // Something that is no file to read where the library should be.
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    const Result result = library_.Reload();
    EXPECT_EQ(result.status, Status::ReadFailed);
    EXPECT_EQ(result.path, file_);
    EXPECT_EQ(library_.names(), std::vector<std::u16string>{u"a"});

    EXPECT_EQ(library_.AddMacro(u"b").status, Status::WriteFailed);
    EXPECT_EQ(library_.WriteLibraryFile().status, Status::WriteFailed);
    EXPECT_EQ(library_.names(), std::vector<std::u16string>{u"a"});
    EXPECT_TRUE(fs::is_fifo(file_));
}

TEST(MacroLibraryFolder, PathOfTheOrgTableOrTheDataFolder) {
    // An empty first folder falls back to the second one; a given first folder is used as it is.
    EXPECT_EQ(LibraryFolder("", "/home/u/.local/share/orvandesk"),
              fs::path("/home/u/.local/share/orvandesk"));
    EXPECT_EQ(LibraryFolder("/srv/macros/", "/home/u/x"), fs::path("/srv/macros/"));
    // A trailing slash on the folder makes no difference once the library file name is appended.
    EXPECT_EQ(LibraryFolder("/srv/macros/", "/x") / kLibraryFileName,
              LibraryFolder("/srv/macros", "/x") / kLibraryFileName);
}

}  // namespace
}  // namespace macro
