// Shared pieces of the object-model tests: bytes assembled by hand, a house
// document stand-in and a fixture that sets the model context.
#pragma once
#include <gtest/gtest.h>

#include "le_bytes.h"

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"

namespace modeltest {

using testbytes::Bytes;

using testbytes::B;

// Loads one object of class T that owns nothing else; the whole buffer must
// be read.
template <class T>
std::unique_ptr<T> LoadObject(const Bytes& bytes) {
    CArchive ar(bytes);
    std::unique_ptr<T> ob(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return ob;
}

// Every strict prefix of a stored T fails to load with the archive's error.
template <class T>
void ExpectEveryCutFails(const Bytes& bytes) {
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CArchive ar(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n)));
        EXPECT_THROW(std::unique_ptr<CObject>(ar.ReadNewObject(T::GetThisClass())), CArchiveException) << n;
    }
}

// An object of the class `name` as stored: its class tag of schema `schema`
// and then its fields.
inline Bytes obj(const char* name, int schema, const Bytes& fields) { return B().newClass(schema, name).add(fields).b; }

inline Bytes StoreObject(const CObject& ob) {
    CArchive ar;
    ar.WriteObject(&ob);
    return ar.GetBuffer();
}

// Cause of the failure of loading a T, or none.
template <class T>
CArchiveException::Cause LoadFailure(const Bytes& bytes, std::string* what = nullptr) {
    CArchive ar(bytes);
    try {
        std::unique_ptr<CObject> ob(ar.ReadNewObject(T::GetThisClass()));
    } catch (const CArchiveException& e) {
        if (what) *what = e.what();
        return e.m_cause;
    }
    return CArchiveException::none;
}

class TestDoc : public IHouseDocument {
public:
    CHouseObjectList list;
    int units = 0;
    int programMode = 0;
    int totalOccupants = 0;
    float houseVolume = 0;     // GetHouseVolume, flag clear
    float netHouseVolume = 0;
    int murbUpdates = 0;       // calls of UpdateMurbVentRequirement
    CHouseObjectList& GetObjectList() override { return list; }
    int GetUnitSystem() const override { return units; }
    int GetProgramMode() const override { return programMode; }
    int GetTotalOccupants() override { return totalOccupants; }
    float GetHouseVolume(bool) override { return houseVolume; }
    float GetNetHouseVolume() override { return netHouseVolume; }
    CVentData* UpdateMurbVentRequirement() override {
        ++murbUpdates;
        return GetVentData();
    }
    // Adds a new component and returns it.
    CHouseObject* Add(int id, int link, int type, const char* name = "") {
        auto* c = new CHouseObject(id, link, name, type);
        list.Add(c);
        return c;
    }
};

class ModelTest : public ::testing::Test {
protected:
    TestDoc doc;
    void SetUp() override {
        ModelContext c;
        c.today = [] { return CString("2026/12/17"); };
        c.userName = "Ana Ruiz";
        c.userCompany = "Énergie Plus";
        c.userFileId = "F-77";
        c.loadString = [](unsigned id) { return CString("res" + std::to_string(id)); };
        c.activeDocument = &doc;
        SetModelContext(std::move(c));
        set_default_weather_step([] { return DefaultWeather{4, 12}; });
    }
    void TearDown() override {
        reset_default_weather_step();
        ResetModelContext();
    }
};

}  // namespace modeltest
