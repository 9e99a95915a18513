// Helpers of the library-record tests: a fixture booted on the bundled data
// (the core texts and the program's string resources), records with every
// field set to a value of its own, and libraries written to scratch files.
#pragma once
#include <string>
#include <vector>

#include "core_test.h"
#include "zezideda/DFTLIBForAccess.h"
#include "zezideda/transfer.h"

namespace librectest {
namespace fs = std::filesystem;

// Field f set to a value that tells the field and the record apart: texts
// "R<r>F<f>", integers r * 1000 + f, floats r * 1000 + f + 0.25.
inline CStructureDefaultRecord distinct_record(int r) {
    CStructureDefaultRecord rec;
    for (int f = 1; f <= zezideda::kFieldCount; ++f) {
        switch (zezideda::FieldKindOf(f)) {
        case zezideda::FieldKind::Text: rec.Text(f) = std::string("R").append(std::to_string(r)) + "F" + std::to_string(f); break;
        case zezideda::FieldKind::Int: rec.Int(f) = r * 1000 + f; break;
        case zezideda::FieldKind::Real: rec.Real(f) = float(r * 1000 + f) + 0.25f; break;
        }
    }
    return rec;
}

inline CStructureDefaultRecord named(const char* name, int number) {
    CStructureDefaultRecord r;
    r.Text(1) = name;
    r.Int(2) = number;
    return r;
}

inline CStructureDefaultIndexEntry entry(const char* key, const char* group) {
    CStructureDefaultIndexEntry e;
    e.key = key;
    e.group = group;
    return e;
}

class LibraryTest : public coretest::CoreTest {
protected:
    std::unique_ptr<coretest::TempDir> tmp;
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        qor::DEVICE.IODFLT(6) = 0;  // English
        tmp = std::make_unique<coretest::TempDir>();
    }
    std::string path(const std::string& name) const { return (tmp->path / name).string(); }

    // Saves a library of that version with those records; no question is
    // answered other than No (an old version stays old).
    std::string save(const std::string& name, int version, std::vector<CStructureDefaultRecord> records,
                     std::vector<CStructureDefaultIndexEntry> entries = {}) {
        CDFTLIBForAccess doc;
        doc.m_nVersion = version;
        doc.m_Records = std::move(records);
        doc.m_IndexEntries = std::move(entries);
        doc.m_NameList.clear();
        if (version < 2) script.h.answers.push_back(host::IDNO);
        const std::string p = path(name);
        EXPECT_TRUE(doc.OnSaveDocument(p));
        return p;
    }
    std::vector<std::uint8_t> bytes(const std::string& p) const {
        const std::string s = coretest::read_file(p);
        return std::vector<std::uint8_t>(s.begin(), s.end());
    }
    void write_bytes(const std::string& p, const std::vector<std::uint8_t>& b) const {
        coretest::write_file(p, std::string(b.begin(), b.end()));
    }
};

}  // namespace librectest
