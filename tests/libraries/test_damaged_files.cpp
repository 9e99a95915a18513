// Damaged library files: every kind refuses a truncated file, a second
// count above the first, a count its bytes cannot hold, an unknown class
// and a newer version with a clear failure and an empty document.  Saving
// never harms the file on disk.
#include "test_common.h"

#include <cstdlib>

#include "lib_test.h"
#include "records/text_form.h"
#include "records/upgrade_data.h"

using namespace libtest;

namespace {

// Feeds damaged bytes to the reader of each library kind and checks that it refuses them with a
// reason and leaves the document empty, then checks that saving spares files on disk. Most tests
// loop over the table of kinds, take valid bytes from small_library or assemble a header by hand,
// and pass them to expect_refused. That helper makes a new document for each call, so one refusal
// cannot affect the next.
struct Kind {
    const char* name;
    libtext::Kind kind;
    float version;
};
// The versions go into the hand-built headers. One above what the reader accepts would get those
// files refused for their version, and the count and class checks would never be reached.
const Kind kKinds[] = {
    {"code", libtext::Kind::code, 1.01f},
    {"weather", libtext::Kind::weather, 1.0f},
    {"fuel", libtext::Kind::fuel, 1.0f},
    {"report text", libtext::Kind::reportText, 1.1f},
};

// A small library of each kind with two records, one deleted.
Bytes small_library(libtext::Kind kind) {
    // NewDocument returns the base type, so the casts find out which kind was made.
    auto doc = libtext::NewDocument(kind);
    if (auto* d = dynamic_cast<CCodeEditDoc*>(doc.get())) {
        for (int c = 0; c < 2; ++c) {
            const int i = d->AddUserCode(2, CString("W" + std::to_string(c)));
            d->m_codes.GetAt(i)->m_layers.Add(new CCodeLayer(0));
            d->m_codes.GetAt(i)->m_layers.Add(new CCodeLayer(2));
        }
        // A deleted code stays in the first part of the file but not in the second, so the two
        // counts differ: N = 2, M = 1.
        d->m_codes.GetAt(0)->m_deleted = 1;
    } else if (auto* w = dynamic_cast<CWeatherDoc*>(doc.get())) {
        w->AddCity("A", w->m_regionIds.GetAt(w->FindOrAddRegion("R")));
        w->AddCity("B", 1);
    } else if (auto* f = dynamic_cast<CFuelCostDoc*>(doc.get())) {
        f->AddRate("A", 0, 1);
        f->AddRate("B", 1, 2);
        f->DeleteRate(0);
    } else if (auto* r = dynamic_cast<CReportTextDoc*>(doc.get())) {
        r->DeleteRecord(3);
    }
    return doc->StoreBytes();
}

bool is_empty(CLibraryDocument& doc) {
    // A refused load must also put the code counter back to 1, its value in a new library.
    if (auto* d = dynamic_cast<CCodeEditDoc*>(&doc)) return d->m_codes.GetSize() == 0 && d->m_nextCode == 1;
    if (auto* w = dynamic_cast<CWeatherDoc*>(&doc))
        return w->GetCityCount() == 0 && w->GetRegionCount() == 0 && w->m_records.GetSize() == 0;
    if (auto* f = dynamic_cast<CFuelCostDoc*>(&doc)) return f->rates.GetSize() == 0 && f->defaultRateIds.GetSize() == 0;
    if (auto* r = dynamic_cast<CReportTextDoc*>(&doc)) return r->records.GetSize() == 0 && r->choices.GetSize() == 0;
    // A kind not listed above counts as not empty, so its tests fail until it is added here.
    return false;
}

// Loading fails, clearly, and leaves the document empty.
void expect_refused(libtext::Kind kind, const Bytes& bytes, const std::string& what) {
    auto doc = libtext::NewDocument(kind);
    std::string why;
    EXPECT_FALSE(doc->LoadBytes(bytes, &why)) << what;
    EXPECT_FALSE(why.empty()) << what;
    EXPECT_TRUE(is_empty(*doc)) << what;
}

using DamagedFiles = LibTest;

TEST_F(DamagedFiles, EveryTruncationIsRefused) {
    for (const Kind& k : kKinds) {
        const Bytes whole = small_library(k.kind);
        auto doc = libtext::NewDocument(k.kind);
        // The whole file must load first; otherwise the refusals below could have a cause other
        // than the cut.
        ASSERT_TRUE(doc->LoadBytes(whole)) << k.name;
        for (std::size_t n = 1; n < whole.size(); ++n)
            expect_refused(k.kind, Bytes(whole.begin(), whole.begin() + static_cast<long>(n)),
                           std::string(k.name) + " cut to " + std::to_string(n));
    }
}

TEST_F(DamagedFiles, SecondCountAboveTheFirst) {
    for (const Kind& k : kKinds) {
        B b;
        b.f32(k.version);
        // A weather file has four more counts before its records; left at zero, they bring the
        // reader straight to N and M.
        if (k.kind == libtext::Kind::weather) b.i16(0).i16(0).i16(0).i16(0);  // names and ids
        b.i16(0).i16(1);  // N = 0, M = 1
        // The padding leaves enough bytes to read on, so the refusal comes from the counts and not
        // from the end of the file.
        b.b.resize(b.b.size() + 400, 0);
        expect_refused(k.kind, b.b, std::string(k.name) + " M > N");
    }
}

TEST_F(DamagedFiles, CountOf60000InA100ByteFile) {
    for (const Kind& k : kKinds) {
        B b;
        // 60000 is 0xEA60, which fits 16 bits only as an unsigned number. Version and count take 6
        // bytes, leaving 94 for 60000 entries.
        b.f32(k.version).i16(60000);
        b.b.resize(100, 1);
        expect_refused(k.kind, b.b, k.name);
    }
}

TEST_F(DamagedFiles, UnknownClassAndWrongClass) {
    for (const Kind& k : kKinds) {
        // The first name belongs to no class the reader knows, the second to a class that is not a
        // record of these libraries.
        for (const char* cls : {"CNoSuchRecord", "CUpgrade"}) {
            B b;
            b.f32(k.version);
            if (k.kind == libtext::Kind::weather) b.i16(0).i16(0).i16(0).i16(0);
            b.i16(1).newClass(0, cls);
            b.b.resize(b.b.size() + 400, 0);
            expect_refused(k.kind, b.b, std::string(k.name) + " " + cls);
        }
    }
}

TEST_F(DamagedFiles, NewerVersionShows2861) {
    for (const Kind& k : kKinds) {
        Bytes b = small_library(k.kind);
        const Bytes v = B().f32(k.version + 0.01f).b;
        // Only the four version bytes change, for example 1.01 to 1.02; the rest stays a valid
        // library.
        std::copy(v.begin(), v.end(), b.begin());
        // The script keeps its boxes for the whole test, so they are cleared for each kind to make
        // the count of one hold.
        script.h.shown.clear();
        expect_refused(k.kind, b, k.name);
        ASSERT_EQ(shown().size(), 1u) << k.name;
        EXPECT_EQ(shown()[0], std::string(LibString(2861)));
    }
}

TEST_F(DamagedFiles, LayerReferenceOutsideTheCodeListIsRefused) {
    // A code whose layer is a back-reference to the code itself (object 2).
    B b;
    // The archive numbers classes and objects in one list: the class gets 1 and this code gets 2.
    b.f32(1.01f).i16(1).newClass(0, "CCodeEditData").i16(1).i16(0).i16(2).text("W").text("").text("");
    b.i16(1).i16(2);  // one layer: a reference to object 2, the code
    b.b.resize(b.b.size() + 200, 0);
    expect_refused(libtext::Kind::code, b.b, "layer reference");
}

TEST_F(DamagedFiles, UpgradeSelectionTruncations) {
    CEnergyUpgradeData d;
    d.AddExtraUpgrade();
    CArchive out;
    out.WriteObject(&d);
    const Bytes whole = out.GetBuffer();
    // This loop starts at 0, so an empty archive must throw too.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        CArchive in(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
        // Should a read succeed, delete frees the object, and the missing exception is still
        // reported.
        EXPECT_THROW(delete in.ReadObject(RUNTIME_CLASS(CEnergyUpgradeData)), CArchiveException) << n;
    }
}

// A folder nothing can be written to: read-only for a user, immutable for
// root (chattr).
bool lock_folder(const fs::path& d) {
    // Permission bits do not stop root, hence the immutable flag below. It can fail, for instance
    // on a file system without such flags, and the caller then skips the test.
    if (::geteuid() != 0) {
        fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    return std::system(("chattr +i '" + d.string() + "' 2>/dev/null").c_str()) == 0;
}
void unlock_folder(const fs::path& d) {
    // The flag must go first, as an immutable folder refuses the permission change that follows.
    if (::geteuid() == 0) [[maybe_unused]] int r = std::system(("chattr -i '" + d.string() + "' 2>/dev/null").c_str());
    fs::permissions(d, fs::perms::owner_all);
}

TEST_F(DamagedFiles, FailedSaveLeavesTheOldFile) {
    const fs::path folder = dir / "locked";
    fs::create_directories(folder);
    for (const Kind& k : kKinds) {
        const fs::path p = folder / (std::string("lib.") + (k.kind == libtext::Kind::code ? "cod" : "dat"));
        write_file(p, Bytes{1, 2, 3});
        if (!lock_folder(folder)) GTEST_SKIP() << "cannot make a folder unwritable here";
        auto doc = libtext::NewDocument(k.kind);
        const bool saved = doc->OnSaveDocument(p.string());
        // Unlocked before any check, because the fixture's clean-up resets only the permissions of
        // the outer folder and could not remove an immutable one.
        unlock_folder(folder);
        EXPECT_FALSE(saved) << k.name;
        EXPECT_EQ(read_file(p), (Bytes{1, 2, 3})) << k.name;
        EXPECT_FALSE(script.h.shown.empty());
        // One entry means that the failed save left no temporary file beside the old one.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << k.name;
        fs::remove(p);
    }
}

TEST_F(DamagedFiles, UnreadableFileIsNeverSavedOver) {
    for (const Kind& k : kKinds) {
        const fs::path p = dir / "damaged.lib";
        // Five bytes end in the middle of the first count, after the four of the version, so no
        // kind can load them.
        const Bytes junk{9, 9, 9, 9, 9};
        write_file(p, junk);
        auto doc = libtext::NewDocument(k.kind);
        EXPECT_FALSE(doc->OnOpenDocument(p.string())) << k.name;
        EXPECT_TRUE(is_empty(*doc));
        // The document is empty after the failed load, so saving it here would replace the
        // unreadable file with an empty library. Only that path is barred; another one works.
        EXPECT_FALSE(doc->OnSaveDocument(p.string())) << k.name;
        EXPECT_EQ(read_file(p), junk);
        EXPECT_TRUE(doc->OnSaveDocument((dir / "other.lib").string())) << k.name;
    }
}

}  // namespace
