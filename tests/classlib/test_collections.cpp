// Object list positions, the counted forms of the collections, codepage
// conversion and the string resources.
#include "test_common.h"

#include <gtest/gtest.h>

#include <memory>

#include "classlib/archive.h"
#include "classlib/codepage.h"
#include "classlib/collections.h"
#include "classlib/string_resources.h"

namespace {
class TNum : public CObject {
    RUVO_DECLARE_SERIAL(TNum)
public:
    std::int16_t n = 0;
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << n;
        else
            ar >> n;
    }
};
RUVO_IMPLEMENT_SERIAL(TNum, CObject, 1)
}  // namespace

TEST(ObList, PositionsWalkInsertAndRemove) {
    // The elements live on the stack, so the list may only hold pointers: removing an element or
    // calling RemoveAll must not delete it.
    TNum a, b, c;
    CObList l;
    l.AddTail(&b);
    l.AddHead(&a);
    POSITION pc = l.AddTail(&c);
    EXPECT_EQ(l.GetCount(), 3);
    std::vector<CObject*> seen;
    // GetNext returns the element at p and moves p on, to null after the last one, so the loop has
    // no step of its own.
    for (POSITION p = l.GetHeadPosition(); p;) seen.push_back(l.GetNext(p));
    EXPECT_EQ(seen, (std::vector<CObject*>{&a, &b, &c}));
    EXPECT_EQ(l.FindIndex(2), pc);
    // Indexes count from 0, so 3 is one past the end of three elements and gives a null position.
    EXPECT_EQ(l.FindIndex(3), nullptr);
    l.RemoveAt(l.Find(&b));
    seen.clear();
    for (POSITION p = l.GetTailPosition(); p;) seen.push_back(l.GetPrev(p));
    EXPECT_EQ(seen, (std::vector<CObject*>{&c, &a}));
    l.RemoveAll();
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.GetHeadPosition(), nullptr);
}

TEST(ObArray, CountedFormRoundTrip) {
    TNum a, b;
    a.n = 1;
    b.n = 2;
    CObArray arr;
    arr.Add(&a);
    arr.Add(&b);
    arr.Add(&a);
    CArchive out;
    arr.Serialize(out);
    // A 16-bit count of 3, then the class record and a's value 1. The second object needs only the
    // class reference 0x8001 and its value 2. The repeated &a is the object reference 0x0002, with
    // no fields.
    const std::vector<std::uint8_t> expect{3, 0, 0xFF, 0xFF, 1, 0, 4, 0, 'T', 'N', 'u', 'm', 1, 0, 0x01, 0x80, 2, 0, 2, 0};
    EXPECT_EQ(out.GetBuffer(), expect);
    CArchive in(expect);
    CObArray back;
    back.Serialize(in);
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[0], back[2]);
    // Only two objects were created, because back[2] is the same pointer as back[0]. Each is owned
    // here once.
    std::unique_ptr<CObject> o0(back[0]), o1(back[1]);
    EXPECT_EQ(static_cast<TNum*>(o1.get())->n, 2);
}

TEST(UIntArray, CountedFormRoundTrip) {
    CUIntArray a(3);
    a[1] = 0xDEADBEEFu;
    CArchive out;
    a.Serialize(out);
    // The count takes two bytes and each element four, low byte first, so DEADBEEF is stored as EF
    // BE AD DE. The untouched elements are zero.
    EXPECT_EQ(out.GetBuffer(), (std::vector<std::uint8_t>{3, 0, 0, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE, 0, 0, 0, 0}));
    CArchive in(out.GetBuffer());
    CUIntArray b;
    b.Serialize(in);
    EXPECT_EQ(a, b);
}

TEST(CodePage, RoundTripAndRefusal) {
    std::string out, err;
    ASSERT_TRUE(codepage::utf8_to_cp1252("ÇàéèêëîïôûùüÿœŒ€", out, &err)) << err;
    // One byte per character. The last three, 9C, 8C and 80, lie where Windows-1252 differs from
    // Latin-1, so copying the low byte of the code point would get them wrong.
    EXPECT_EQ(out, "\xC7\xE0\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xFB\xF9\xFC\xFF\x9C\x8C\x80");
    EXPECT_EQ(codepage::cp1252_to_utf8(out), "ÇàéèêëîïôûùüÿœŒ€");
    // The first code point past FF: cut to a byte it would silently become 0.
    EXPECT_FALSE(codepage::utf8_to_cp1252("Ā", out, &err));  // U+0100
    EXPECT_NE(err.find("U+0100"), std::string::npos);
    // ED A0 80 decodes to D800, which is not a character in valid UTF-8.
    EXPECT_FALSE(codepage::utf8_to_cp1252("\xED\xA0\x80", out, &err));  // a surrogate
}

TEST(StringResources, ParsesNumberedTextsAndRefusesMalformedOnes) {
    CStringResources r;
    std::string err;
    // Only the first bar of a text line is the marker: the blank after it and any later bar belong
    // to the text. The carriage return and the note after the number are dropped.
    ASSERT_TRUE(r.LoadText("# c\n@text 12 note\n| lead blank\r\n@text 7\n|x|y\n", &err)) << err;
    EXPECT_EQ(r.Get(12), " lead blank");
    EXPECT_EQ(r.Get(7), "x|y");
    EXPECT_EQ(r.Get(8), "");
    // In turn: a number given twice, a number without text before another, text before any number,
    // a number that is not one, a number without text at the end, an unknown line, and a number
    // too large.
    for (const char* bad : {"@text 1\n|a\n@text 1\n|b\n", "@text 1\n@text 2\n|b\n", "|a\n", "@text x\n|a\n",
                            "@text 3\n", "junk\n", "@text 70000\n|a\n"}) {
        EXPECT_FALSE(r.LoadText(bad, &err)) << bad;
        // A refused load must leave the earlier texts in place. The loop relies on it, as every
        // bad input goes to the same object.
        EXPECT_EQ(r.Get(12), " lead blank");  // unchanged
    }
}

TEST(StringResources, BundledLanguagesDefineTheSameNumbers) {
    CStringResources en, fr;
    std::string err;
    ASSERT_TRUE(en.LoadFile(RUVOVAR_SOURCE_DATA "/resources/ruvovar.en.txt", &err)) << err;
    ASSERT_TRUE(fr.LoadFile(RUVOVAR_SOURCE_DATA "/resources/ruvovar.fr.txt", &err)) << err;
    // With equal sizes, finding each English number in the French table proves that the two sets
    // are the same, so no check the other way is needed.
    ASSERT_EQ(en.All().size(), fr.All().size());
    for (const auto& [id, text] : en.All()) {
        EXPECT_TRUE(fr.Has(id)) << id;
        EXPECT_FALSE(text.IsEmpty()) << id;
    }
    EXPECT_FALSE(en.LoadFile("/no/such/file.txt", &err));
}
