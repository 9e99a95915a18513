// The archive's byte forms, object records and refusals of damaged input.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/collections.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian bytes assembled by hand, independent of the archive.
struct B {
    Bytes b;
    B& u8(unsigned v) {
        b.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Low byte first, so u16(0x8001) appends 01 80. The masks drop everything above bit 15.
    B& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    // Low half first: u32(0x40000000) appends 00 00 00 40.
    B& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    // Appends the characters alone, with no length and no terminator, so a case can announce one
    // length and supply another.
    B& raw(const std::string& s) {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // The record that introduces a class: the tag FFFF, the schema, the name's length as 16 bits,
    // then the name without a terminator. newClass(3, "TItem") is 11 bytes: FF FF 03 00 05 00 and
    // five letters. The fields of the object follow directly.
    B& newClass(unsigned schema, const std::string& name) {
        return u16(0xFFFF).u16(schema).u16(static_cast<unsigned>(name.size())).raw(name);
    }
};

// A fixed-schema class: one 32-bit value.
class TItem : public CObject {
    RUVO_DECLARE_SERIAL(TItem)
public:
    std::int32_t v = 0;
    // One function serves both directions, so the fields must be stored and read in the same
    // order. The object adds exactly four bytes after its tag or class record.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << v;
        else
            ar >> v;
    }
};
RUVO_IMPLEMENT_SERIAL(TItem, CObject, 3)

// A versionable class that remembers the schema it was loaded with.
class TVersioned : public CObject {
    RUVO_DECLARE_SERIAL(TVersioned)
public:
    // Starts at -2 because -1 is what a direct Serialize yields. A load that never reached
    // Serialize can therefore be told from both a direct read and a stored schema.
    int loadedSchema = -2;
    void Serialize(CArchive& ar) override {
        // Takes no bytes from the archive, so the class record alone is a complete stored
        // TVersioned.
        if (ar.IsLoading()) loadedSchema = ar.GetObjectSchema();
    }
};
RUVO_IMPLEMENT_SERIAL(TVersioned, CObject, VERSIONABLE_SCHEMA | 2)

// Derived from TItem, for the class-requirement checks.
class TDerived : public TItem {
    // Adds no fields and inherits Serialize, so a stored TDerived differs from a stored TItem only
    // in its class, not in its four bytes of data.
    RUVO_DECLARE_SERIAL(TDerived)
};
RUVO_IMPLEMENT_SERIAL(TDerived, TItem, 3)

// Holds another object it owns (read with ReadNewObject).
class TOwner : public CObject {
    RUVO_DECLARE_SERIAL(TOwner)
public:
    TItem* child = nullptr;
    // The child is deleted with its owner, so it must come from new and must not belong to
    // anything else.
    ~TOwner() override { delete child; }
    // ReadNewObject is used for the child because an owned object must be a fresh one: a null or a
    // reference to an object already read would break the single ownership the destructor relies
    // on. If the read throws, the assignment does not happen and child stays null.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteObject(child);
        else
            child = static_cast<TItem*>(ar.ReadNewObject(RUNTIME_CLASS(TItem)));
    }
};
RUVO_IMPLEMENT_SERIAL(TOwner, CObject, 0)

CArchiveException::Cause cause_of_load(const Bytes& bytes, const CRuntimeClass* required, bool owned = true) {
    // Loads one object from a new archive and returns the cause of the refusal, or none when
    // nothing was thrown. `owned` picks ReadNewObject over ReadObject. The unique_ptr frees
    // whatever was loaded, so even with ReadObject the stream must not hand back an object that
    // something else owns.
    CArchive ar(bytes);
    try {
        std::unique_ptr<CObject> ob(owned ? ar.ReadNewObject(required) : ar.ReadObject(required));
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

}  // namespace

TEST(ArchiveText, LengthFormsAtEveryBoundary) {
    // Lengths up to 254 take one byte. From 255 an FF byte is followed by 16 bits, up to FFFD.
    // From FFFE, FF FF FF is followed by 32 bits: 70000 is 0x11170, stored as 70 11 01 00.
    struct Case {
        std::size_t n;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CString s(std::string(c.n, 'a'));
        CArchive out;
        out << s;
        const Bytes& b = out.GetBuffer();
        // Must stop the test on a mismatch, since the next check steps an iterator prefix.size()
        // bytes into the buffer.
        ASSERT_EQ(b.size(), c.prefix.size() + c.n);
        EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(c.prefix.size())), c.prefix);
        CArchive in(b);
        CString back;
        in >> back;
        EXPECT_EQ(back, s);
        // An empty remainder shows that the reader used exactly the prefix and the text.
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

TEST(ArchiveText, FrenchTextIsStoredInWindows1252AndReadsBack) {
    const CString s("Été à l’œuvre – 5 €");
    CArchive out;
    out << s;
    // The length counts code page bytes, not UTF-8 bytes: the text has 19 characters, one byte
    // each, although its accented letters, dash and euro sign take two or three bytes in the
    // source string.
    const Bytes expect = B()
                             .u8(19)
                             .raw("\xC9t\xE9 \xE0 l\x92\x9Cuvre \x96 5 \x80")
                             .b;
    EXPECT_EQ(out.GetBuffer(), expect);
    CArchive in(out.GetBuffer());
    CString back;
    in >> back;
    EXPECT_EQ(back, s);
}

TEST(ArchiveText, EveryStoredByteReadsBackToItself) {
    std::string all;
    // Includes byte 0 and the five values Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D). The
    // text must therefore be handled by length, not up to a zero byte, and each undefined value
    // needs a character that maps back to it.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    CArchive in(B().u8(0xFF).u16(256).raw(all).b);
    CString s;
    in >> s;
    CArchive out;
    out << s;
    EXPECT_EQ(out.GetBuffer(), B().u8(0xFF).u16(256).raw(all).b);
}

TEST(ArchiveText, CharactersOutsideTheCodePageAreRefusedNotChanged) {
    // In turn: a valid character the code page lacks, a sequence cut after its first byte, a
    // four-byte character, and an overlong form of a slash. Malformed UTF-8 and unmappable
    // characters share the cause badText.
    for (const char* bad : {"\xE6\x97\xA5", "caf\xC3", "\xF0\x9F\x98\x80", "\xC0\xAF"}) {
        CArchive out;
        try {
            out << CString(bad);
            FAIL() << "stored " << bad;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badText);
        }
    }
    CArchive out;
    try {
        out << CString("x\xE6\x97\xA5");
    } catch (const CArchiveException& e) {
        // The message names the character by its code point: E6 97 A5 decodes as 0x6000 + 0x5C0 +
        // 0x25 = 0x65E5.
        EXPECT_NE(std::string(e.what()).find("U+65E5"), std::string::npos) << e.what();
    }
}

TEST(ArchiveText, DamagedLengthsFailCleanly) {
    // A 16-bit length of FFFE is badText, not endOfFile, although no text follows: the writer
    // gives that length the 32-bit form. A claimed length of FFFFFFFF with two bytes behind it
    // must end as a plain endOfFile.
    struct Case {
        Bytes b;
        CArchiveException::Cause cause;
    } cases[] = {
        {B().u8(5).raw("abc").b, CArchiveException::endOfFile},
        {B().u8(0xFF).u16(0xFFFE).b, CArchiveException::badText},
        {B().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFFu).raw("ab").b, CArchiveException::endOfFile},
        {B().u8(0xFF).b, CArchiveException::endOfFile},
        {B().b, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        CArchive in(c.b);
        CString s;
        try {
            in >> s;
            FAIL();
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
        // The failed archive refuses every later call.
        EXPECT_THROW(in >> s, CArchiveException);
    }
}

TEST(ArchiveValues, LittleEndianPrimitives) {
    CArchive out;
    // The casts choose the operator and so the stored width: 2, 2, 4, 4, 4 and 1 bytes, 17 in all.
    out << std::int16_t(-2) << std::uint16_t(0x1234) << std::int32_t(-1) << std::uint32_t(0x01020304u) << 1.5f
        << std::uint8_t(7);
    // Negative values are two's complement, so -2 is FFFE in 16 bits. 1.5f is 3FC00000: exponent
    // field 127 and the top fraction bit set.
    const Bytes expect = B().u16(0xFFFE).u16(0x1234).u32(0xFFFFFFFFu).u32(0x01020304u).u32(0x3FC00000u).u8(7).b;
    EXPECT_EQ(out.GetBuffer(), expect);
    CArchive in(expect);
    std::int16_t a;
    std::uint16_t b;
    std::int32_t c;
    std::uint32_t d;
    float f;
    std::uint8_t g;
    in >> a >> b >> c >> d >> f >> g;
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, 7);
    // The six reads above used up all 17 bytes, so even a single byte more is refused.
    EXPECT_THROW(in >> g, CArchiveException);
}

TEST(ArchiveCounts, WordFormBelowFFFFAndLongFormFrom) {
    CArchive out;
    out.WriteCount(0xFFFE);
    // FFFF is the first count in the long form, because that word itself announces the 32 bits
    // that follow.
    out.WriteCount(0xFFFF);
    EXPECT_EQ(out.GetBuffer(), B().u16(0xFFFE).u16(0xFFFF).u32(0xFFFF).b);
    CArchive in(out.GetBuffer());
    // The argument is the least number of bytes an element takes. With 0 the counts pass although
    // no elements follow them.
    EXPECT_EQ(in.ReadCount(0), 0xFFFEu);
    EXPECT_EQ(in.ReadCount(0), 0xFFFFu);
}

TEST(ArchiveCounts, ACountTheFileCannotHoldIsRefused) {
    CArchive in(B().u16(3).u32(1).u32(2).b);
    try {
        // Three elements of four bytes need 12, but only 8 follow the count, so it is refused
        // before any element is read.
        in.ReadCount(4);
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    CUIntArray a;
    // 0x40000000 elements of four bytes are 2^32 bytes, which wraps to 0 in 32-bit arithmetic. The
    // check must hold for such a count too, and the array must stay empty.
    CArchive in2(B().u16(0xFFFF).u32(0x40000000u).u32(1).b);
    EXPECT_THROW(a.Serialize(in2), CArchiveException);
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(ArchiveObjects, ClassOnFirstUseThenClassAndObjectReferences) {
    TItem a, b;
    a.v = 10;
    b.v = 20;
    CArchive out;
    // Identity is by address: the second &a becomes a reference, not a copy. The tag 0x8001 is the
    // class bit 0x8000 with index 1, 0x0002 refers to object a, and 0 is null. The cast gives the
    // bare nullptr an object pointer type.
    out << &a << &b << &a << static_cast<const CObject*>(nullptr);
    // index 1 the class, 2 object a, 3 object b
    const Bytes expect = B()
                             .newClass(3, "TItem")
                             .u32(10)
                             .u16(0x8001)
                             .u32(20)
                             .u16(0x0002)
                             .u16(0x0000)
                             .b;
    EXPECT_EQ(out.GetBuffer(), expect);

    CArchive in(expect);
    std::unique_ptr<CObject> ra(in.ReadObject(RUNTIME_CLASS(TItem)));
    std::unique_ptr<CObject> rb(in.ReadObject(RUNTIME_CLASS(TItem)));
    // Kept as a plain pointer, since it is the object `ra` already owns and a second owner would
    // delete it twice.
    CObject* again = in.ReadObject(RUNTIME_CLASS(TItem));
    EXPECT_EQ(again, ra.get());
    EXPECT_EQ(in.ReadObject(nullptr), nullptr);
    EXPECT_EQ(static_cast<TItem*>(ra.get())->v, 10);
    EXPECT_EQ(static_cast<TItem*>(rb.get())->v, 20);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(ArchiveObjects, LargeIndexesUseTheLongTags) {
    // Keeps every item alive while storing. If items were freed one by one, a later one could get
    // an earlier address and be taken for an object already stored.
    std::vector<std::unique_ptr<TItem>> items;
    CArchive out;
    for (int i = 0; i < 0x7FFF; ++i) {  // class 1, objects 2..0x8000
        items.push_back(std::make_unique<TItem>());
        out << items.back().get();
    }
    TDerived d1, d2;
    out << &d1 << &d2 << &d2;
    // class TDerived takes 0x8001, d1 0x8002, d2 0x8003
    const Bytes& b = out.GetBuffer();
    // Indexes that no longer fit the short tag are written as the word 7FFF and 32 bits, with the
    // class bit moved to the top: 0x80000000 with 0x8001 gives 0x80008001. A new class still
    // starts with FFFF.
    const Bytes expect = B()
                             .newClass(3, "TDerived")
                             .u32(0)
                             .u16(0x7FFF)
                             .u32(0x80008001u)
                             .u32(0)
                             .u16(0x7FFF)
                             .u32(0x8003)
                             .b;
    ASSERT_GE(b.size(), expect.size());
    EXPECT_EQ(Bytes(b.end() - static_cast<long>(expect.size()), b.end()), expect);

    CArchive in(b);
    std::vector<std::unique_ptr<CObject>> back;
    // Reads the 0x7FFF items and then d1 and d2. The final reference to d2 is read separately
    // below, because the vector already owns that object.
    for (int i = 0; i < 0x7FFF + 2; ++i) back.emplace_back(in.ReadObject(RUNTIME_CLASS(TItem)));
    EXPECT_TRUE(back.back()->IsKindOf(RUNTIME_CLASS(TDerived)));
    EXPECT_EQ(in.ReadObject(nullptr), back.back().get());
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(ArchiveObjects, SchemasOfFixedAndVersionableClasses) {
    // A versionable class reads any stored schema and sees it.
    for (unsigned schema : {0u, 2u, 7u}) {
        // The class declares schema 2, so 0 and 7 cover an older and a newer stored schema.
        CArchive in(B().newClass(schema, "TVersioned").b);
        std::unique_ptr<CObject> ob(in.ReadNewObject(RUNTIME_CLASS(TVersioned)));
        EXPECT_EQ(static_cast<TVersioned*>(ob.get())->loadedSchema, static_cast<int>(schema));
    }
    // Read directly, the schema is -1.
    CArchive in(Bytes{});
    // Serialize is called here without ReadObject, so no class record supplies a schema. The empty
    // archive is enough because TVersioned reads no bytes.
    TVersioned direct;
    direct.Serialize(in);
    EXPECT_EQ(direct.loadedSchema, -1);
    // A fixed class refuses another schema.
    EXPECT_EQ(cause_of_load(B().newClass(4, "TItem").u32(1).b, nullptr), CArchiveException::badSchema);
    EXPECT_EQ(cause_of_load(B().newClass(3, "TItem").u32(1).b, nullptr), CArchiveException::none);
}

TEST(ArchiveObjects, DamagedObjectStreamsFailCleanly) {
    // For the back-reference, the class takes index 1 and the TOwner index 2 before its fields are
    // read, so the child tag 0x0002 means the owner itself, which would then delete itself. The
    // undefined object reference goes through ReadObject, so that the missing index is what gets
    // refused, not a reference where a new object is needed.
    struct Case {
        const char* what;
        Bytes b;
        const CRuntimeClass* required;
        bool owned;
        CArchiveException::Cause cause;
    } cases[] = {
        {"unknown class", B().newClass(0, "CNoSuchClass").b, nullptr, true, CArchiveException::badClass},
        {"not creatable", B().newClass(0, "CObject").b, nullptr, true, CArchiveException::badClass},
        {"wrong class", B().newClass(0, "TOwner").u16(0).b, RUNTIME_CLASS(TItem), true, CArchiveException::badClass},
        {"base where derived required", B().newClass(3, "TItem").u32(1).b, RUNTIME_CLASS(TDerived), true,
         CArchiveException::badClass},
        {"class name too long", B().newClass(0, std::string(64, 'A')).b, nullptr, true, CArchiveException::badIndex},
        {"empty class name", B().u16(0xFFFF).u16(0).u16(0).b, nullptr, true, CArchiveException::badIndex},
        {"undefined class ref", B().u16(0x8005).u32(1).b, nullptr, true, CArchiveException::badIndex},
        {"undefined object ref", B().u16(0x0003).b, nullptr, false, CArchiveException::badIndex},
        {"null where owned", B().u16(0).b, nullptr, true, CArchiveException::badIndex},
        {"truncated fields", B().newClass(3, "TItem").u16(1).b, nullptr, true, CArchiveException::endOfFile},
        {"truncated name", B().u16(0xFFFF).u16(3).u16(5).raw("TIt").b, nullptr, true, CArchiveException::endOfFile},
        // an object whose child refers back to the object itself
        {"back-reference where owned", B().newClass(0, "TOwner").u16(0x0002).b, nullptr, true,
         CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cause_of_load(c.b, c.required, c.owned), c.cause);
    }
    // an object reference to an index that names a class is refused
    CArchive in(B().newClass(3, "TItem").u32(1).u16(0x0001).b);
    std::unique_ptr<CObject> first(in.ReadObject(nullptr));
    EXPECT_THROW(in.ReadObject(nullptr), CArchiveException);
}

TEST(ArchiveObjects, EveryTruncationOfAStreamFailsWithoutLeaks) {
    TOwner o1, o2;
    o1.child = new TItem;
    o1.child->v = 5;
    // Stored through a TItem pointer but under its own class name, so it must come back as a
    // TDerived where a TItem is required.
    o2.child = new TDerived;
    CArchive out;
    out << &o1 << &o2 << CString("tail text");
    const Bytes& full = out.GetBuffer();
    // Cuts the stream at every length from 0 to one byte short, so the end falls inside tags,
    // class names, fields and the final text. Each cut must give endOfFile and not a misleading
    // cause.
    for (std::size_t n = 0; n < full.size(); ++n) {
        CArchive in(Bytes(full.begin(), full.begin() + static_cast<long>(n)));
        // Declared outside the try so that whatever was completely read before the cut is freed on
        // each pass. An owner whose reading failed is never handed to them.
        std::unique_ptr<CObject> a, b;
        CString s;
        try {
            a.reset(in.ReadNewObject(RUNTIME_CLASS(TOwner)));
            b.reset(in.ReadNewObject(RUNTIME_CLASS(TOwner)));
            in >> s;
            FAIL() << "read " << n << " bytes without error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << n;
        }
    }
    CArchive in(full);
    std::unique_ptr<CObject> a(in.ReadNewObject(RUNTIME_CLASS(TOwner)));
    std::unique_ptr<CObject> b(in.ReadNewObject(RUNTIME_CLASS(TOwner)));
    EXPECT_EQ(static_cast<TOwner*>(a.get())->child->v, 5);
    EXPECT_TRUE(static_cast<TOwner*>(b.get())->child->IsKindOf(RUNTIME_CLASS(TDerived)));
}

TEST(ArchiveObjects, StoringIntoALoadingArchiveIsRefused) {
    // The constructor fixes the direction: bytes make a loading archive, no argument a storing
    // one. Each refuses the other's operators.
    CArchive in(Bytes{1, 2});
    EXPECT_THROW(in << std::uint8_t(1), CArchiveException);
    CArchive out;
    std::uint8_t v;
    EXPECT_THROW(out >> v, CArchiveException);
}

TEST(ArchiveFiles, SaveReplacesOnlyWhenComplete) {
    const std::string path = ::testing::TempDir() + "archive_save_test.bin";
    std::string err;
    ASSERT_TRUE(CArchive::SaveBytesToFile(path, Bytes{1, 2, 3}, &err)) << err;
    Bytes back;
    ASSERT_TRUE(CArchive::LoadBytesFromFile(path, back, &err));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(back, (Bytes{1, 2, 3}));
    // The target folder does not exist, so the save must return false and put a reason in err
    // instead of throwing.
    EXPECT_FALSE(CArchive::SaveBytesToFile(::testing::TempDir() + "no_such_dir/x.bin", Bytes{1}, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(CArchive::LoadBytesFromFile(::testing::TempDir() + "no_such_file.bin", back, &err));
    std::remove(path.c_str());
}
