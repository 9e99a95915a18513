/*
 * Edits a code library through three parallel arrays: the codes being edited, a master copy
 * holding the metric values, and a copy of the codes as last converted for display. Opening fills
 * all three and converts the displayed values when the unit setting asks for it. Saving takes the
 * master's values wherever the displayed ones are unchanged, so repeated opening and saving adds
 * no rounding drift. While such a save runs, Serialize writes the array behind m_storeFrom instead
 * of the edited codes.
 */
#include "rt/std_common.h"

#include "records/code_doc.h"

#include <cstring>

#include "records/calculator_command.h"
#include "model/model_context.h"
#include "rt/host.h"

namespace {
std::function<int()>& unit_source() {
    static std::function<int()> f;
    return f;
}
}  // namespace

void set_code_library_unit_source(std::function<int()> source) { unit_source() = std::move(source); }

CCodeEditDoc::CCodeEditDoc() {
    // The handlers keep no pointer to the document: a copied document
    // runs the same command.
    OnCommandHandler(ID_CALCULATOR, [] { OnCalculator(); });
    OnUpdateHandler(ID_CALCULATOR, [](dv::CCmdUI& ui) { ui.Enable(true); });
}

void CCodeEditDoc::OnCalculator() { RunCalculatorCommand(); }

void CCodeEditDoc::DeleteContents() {
    m_codes.RemoveAll();
    m_master.RemoveAll();
    m_shown.RemoveAll();
    m_version = kVersion;
    m_nextCode = 1;
    m_units = 0;
    m_locked = 0;
}

// A nonzero m_locked drops the call whether it would set or clear the flag.
void CCodeEditDoc::SetModifiedFlag(bool modified) {
    if (m_locked == 0) CLibraryDocument::SetModifiedFlag(modified);
}

void CCodeEditDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_version < kVersion) m_version = kVersion;
        ar << m_version;
        // The cast is needed because one non-const Serialize serves both directions; storing only
        // reads the codes.
        const_cast<CCodeEditDataArray*>(m_storeFrom ? m_storeFrom : &m_codes)->Serialize(ar);
        ar << m_locked << m_nextCode;
        if (m_version > 1.0f) {
            // A save through m_storeFrom writes metric values, so the units go out as 0 although
            // m_units is nonzero in memory.
            const std::int16_t stored_units = m_storeFrom ? 0 : m_units;
            ar << stored_units;
        }
        return;
    }
    ar >> m_version;
    // Written as a negated comparison so that a NaN version is refused too.
    if (!(m_version <= kVersion)) {
        host::message_box(LibString(2861), "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        ar.Fail(CArchiveException::badIndex, "the code library's version is newer than this program reads");
    }
    m_codes.Serialize(ar);
    ar >> m_locked >> m_nextCode;
    if (m_version > 1.0f) {
        ar >> m_units;
        // Loaded codes count as metric until OnOpenDocument converts them, so a stored 1 becomes
        // 0.
        if (m_units > 0) m_units = 0;
    }
}

bool CCodeEditDoc::OnOpenDocument(const std::string& path) {
    if (!CLibraryDocument::OnOpenDocument(path)) return false;
    int units = unit_source() ? unit_source()() : GetModelContext().unitSetting;
    units = static_cast<std::int16_t>(units);
    // The master must be taken before the conversion below, while the codes still hold the values
    // from the file.
    keepMaster();
    if (units == 0) return true;
    if (units == 1 || units == 2) {
        m_units = 1;
        m_codes.ConvertUnits(0);
        // keepMaster filled m_shown with unconverted values; it is taken again here, or no
        // converted layer would match it when saving.
        m_shown.RemoveAll();
        m_shown.Append(m_codes);
        return true;
    }
    host::message_box("Error: Invalid units opening Code Library", "Ruvovar", host::Buttons::Ok,
                      host::Icon::Warning);
    m_units = static_cast<std::int16_t>(units);
    return true;
}

void CCodeEditDoc::keepMaster() {
    m_master.RemoveAll();
    m_master.Append(m_codes);
    m_shown.RemoveAll();
    m_shown.Append(m_codes);
}

namespace {

// The fields listed are the ones CCodeLayer::ConvertUnits changes; a field added there must be
// added here and counted in kConverted. The index k runs from 0 to 10.
float* converted_field(CCodeLayer& l, int k) {
    float* f[] = {&l.m_thickness, &l.m_len1, &l.m_len2, &l.m_len3, &l.m_len6, &l.m_len7,
                  &l.m_len5,      &l.m_len4, &l.m_res1, &l.m_res2, &l.m_res3};
    return f[k];
}
constexpr int kConverted = 11;

// Compares the bits, so even the smallest edit counts as a change. The layer type is included
// because it selects how the m_res fields are converted.
bool same_converted(CCodeLayer& a, CCodeLayer& b) {
    if (a.m_layerType != b.m_layerType) return false;
    for (int k = 0; k < kConverted; ++k)
        if (std::memcmp(converted_field(a, k), converted_field(b, k), sizeof(float)) != 0) return false;
    return true;
}

}  // namespace

bool CCodeEditDoc::OnSaveDocument(const std::string& path) {
    if (m_units == 0) {
        const bool ok = CLibraryDocument::OnSaveDocument(path);
        if (ok) keepMaster();
        return ok;
    }
    // The metric form: a layer whose shown values are those converted from
    // the master takes the master's values; any other is converted back.
    CCodeEditDataArray metric;
    metric.Append(m_codes);
    // Layers are paired by position. A code or layer beyond the end of either copy has no partner
    // and is converted back.
    for (int i = 0; i < metric.GetSize(); ++i) {
        CCodeEditData* code = metric.GetAt(i);
        for (int j = 0; j < code->m_layers.GetSize(); ++j) {
            CCodeLayer* layer = code->m_layers.GetAt(j);
            CCodeLayer* master = nullptr;
            if (i < m_master.GetSize() && i < m_shown.GetSize() && j < m_master.GetAt(i)->m_layers.GetSize() &&
                j < m_shown.GetAt(i)->m_layers.GetSize() && same_converted(*layer, *m_shown.GetAt(i)->m_layers.GetAt(j)))
                master = m_master.GetAt(i)->m_layers.GetAt(j);
            if (master) {
                for (int k = 0; k < kConverted; ++k) *converted_field(*layer, k) = *converted_field(*master, k);
            } else {
                layer->ConvertUnits(2);
            }
        }
    }
    m_storeFrom = &metric;
    const bool ok = CLibraryDocument::OnSaveDocument(path);
    m_storeFrom = nullptr;
    // Only a successful save moves the baseline; after a failed one the old master still serves
    // the next attempt.
    if (ok) {
        m_master.RemoveAll();
        m_master.Append(metric);
        m_shown.RemoveAll();
        m_shown.Append(m_codes);
    }
    return ok;
}

void CCodeEditDoc::LoadFromFile(const std::string& path) {
    ReadFile(path, true);
    keepMaster();
}

int CCodeEditDoc::addCode(int codeType, const CString& name, int kind) {
    auto* code = new CCodeEditData(m_nextCode++);
    code->m_name = name;
    code->m_codeType = codeType;
    code->m_kind = kind;
    const int index = m_codes.Add(code);
    SetModifiedFlag(true);
    return index;
}

int CCodeEditDoc::AddFavourite(int codeType, const CString& name) {
    return addCode(codeType, name, CCodeEditData::kFavourite);
}

int CCodeEditDoc::AddUserCode(int codeType, const CString& name) {
    return addCode(codeType, name, CCodeEditData::kUserDefined);
}

CString CCodeEditDoc::GetUnitLabel(unsigned stringId) const { return UnitLabelPart(stringId, m_units); }
