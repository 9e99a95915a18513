// Construction-code records: a favourite (a named standard code) or a
// user-defined code made of up to ten layers, the arrays that hold them in
// a code library or a house's code list, and their stored form.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "classlib/archive.h"
#include "classlib/cstring.h"
#include "classlib/object.h"

// One layer of a user-defined code.
class CCodeLayer : public CObject {
    RUVO_DECLARE_SERIAL(CCodeLayer)
public:
    CCodeLayer();                      // for loading: layer type unset
    explicit CCodeLayer(int layerType);
    CCodeLayer(const CCodeLayer&) = default;
    CCodeLayer& operator=(const CCodeLayer&) = default;

    void Serialize(CArchive& ar) override;
    // Direction 0 metric to imperial, 2 imperial to metric.
    void ConvertUnits(int direction);
    int GetCoreLayerType() const;
    CString GetMaterialCode() const;
    CString GetSecondMaterialCode() const;
    void SetMaterialCode(const CString& code);
    void SetSecondMaterialCode(const CString& code);
    CString GetDescription() const;

    std::int32_t m_layerType = 0;
    std::int16_t m_choice1 = 0, m_choice2 = 0, m_choice3 = 1;
    CString m_cat1, m_key1;
    float m_thickness = 0, m_res1 = 0, m_len1 = 0, m_len2 = 0;
    CString m_cat2, m_key2;
    float m_len3 = 0, m_res2 = 0;
    std::int16_t m_choice4 = 0, m_choice5 = 0, m_list1 = 0, m_list2 = 0, m_list3 = 0, m_choice6 = 1;
    float m_len4 = 0;
    std::int16_t m_windowChoice = 1;
    float m_res3 = 0, m_len5 = 0, m_plain = 0;
    float m_len6 = 50.8f, m_len7 = 0;
    std::int32_t m_option = 0;
    std::int32_t m_deleted = 0;  // never stored
};

// The layers of one code, in the library record array scheme.  Owns its
// layers.
class CCodeLayerArray {
public:
    CCodeLayerArray() = default;
    ~CCodeLayerArray();
    CCodeLayerArray(const CCodeLayerArray&) = delete;
    CCodeLayerArray& operator=(const CCodeLayerArray&) = delete;

    void Serialize(CArchive& ar);
    void ConvertUnits(int direction);
    int GetLiveCount() const;
    int GetLivePosition(int index) const;

    int GetSize() const { return static_cast<int>(m_layers.size()); }
    CCodeLayer* GetAt(int i) const { return m_layers.at(static_cast<std::size_t>(i)); }
    int Add(CCodeLayer* layer);  // takes ownership
    void RemoveAll();            // deletes the layers
    // Deep copies of every layer of the other array, appended.
    void CopyFrom(const CCodeLayerArray& other);

    // The layer objects; owned unless a load is resolving them (see
    // CCodeEditDataArray::Serialize).
    std::vector<CCodeLayer*> m_layers;
    bool m_owns = true;
};

// One code record.
class CCodeEditData : public CObject {
    RUVO_DECLARE_SERIAL(CCodeEditData)
public:
    static constexpr int kFavourite = 1, kUserDefined = 0;
    CCodeEditData();
    explicit CCodeEditData(int codeNumber);
    CCodeEditData(const CCodeEditData& other);
    CCodeEditData& operator=(const CCodeEditData& other);

    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction);
    bool IsPlacedAfter(const CCodeEditData& other) const;
    // "F%d" for a favourite, "D%d" for a user-defined code.
    CString GetKey() const;

    CString m_description;
    CString m_name;
    std::int32_t m_codeType = 0;
    std::int32_t m_kind = 0;
    CString m_standardCode;
    std::int32_t m_deleted = 0;  // never stored
    CCodeLayerArray m_layers;
    std::int16_t m_codeNumber = 0;
};

// The codes of a library or a house's code list.  Owns its records.
class CCodeEditDataArray {
public:
    CCodeEditDataArray() = default;
    ~CCodeEditDataArray();
    CCodeEditDataArray(const CCodeEditDataArray&) = delete;
    CCodeEditDataArray& operator=(const CCodeEditDataArray&) = delete;

    void Serialize(CArchive& ar);
    void Append(const CCodeEditDataArray& other);
    bool IsNameUnique(const CString& name, int number) const;
    bool IsCodeFree(int kind, int number, int type) const;
    CCodeEditData* FindCode(int number, int type) const;
    int FindCodeIndex(int number, int type) const;
    void ConvertUnits(int direction);

    int GetSize() const { return static_cast<int>(m_codes.size()); }
    CCodeEditData* GetAt(int i) const { return m_codes.at(static_cast<std::size_t>(i)); }
    int Add(CCodeEditData* code);  // takes ownership
    void RemoveAll();

    std::vector<CCodeEditData*> m_codes;

private:
    // Objects a load read but did not keep (see record_array.h).
    std::vector<std::unique_ptr<CObject>> m_dropped;
};

// Material code of a category and key: "MLA" + category + key and so on.
namespace codelib {
// The eleven code types of the library.
inline constexpr int kCodeTypes[] = {1, 14, 2, 19, 5, 3, 13, 15, 16, 17, 18};
bool IsCodeType(int type);
}  // namespace codelib
