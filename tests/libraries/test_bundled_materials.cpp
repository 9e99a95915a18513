// The layers of the bundled code library name materials of the core's
// material table with that table's resistance per millimetre.
#include "test_common.h"

#include "lib_test.h"
#include "records/code_doc.h"
#include "qor/blocks/condat.h"
#include "qor/codes.h"

using namespace libtest;

namespace {

using BundledMaterials = LibTest;

// Looks up each material code of the bundled code library in the core's table with MLVAL and
// compares the resistance found with the one stored in the layer. The core's constants and codes
// are set up before the first lookup.
TEST_F(BundledMaterials, LayersUseTheMaterialTable) {
    qor::fill_condat_constants();
    qor::reset_codes();
    CCodeEditDoc doc;
    doc.LoadFromFile(data_folder() + "/StdLibs/codeLib.cod");
    int checked = 0;
    for (int i = 0; i < doc.m_codes.GetSize(); ++i) {
        const CCodeEditData* c = doc.m_codes.GetAt(i);
        for (int l = 0; l < c->m_layers.GetSize(); ++l) {
            const CCodeLayer* layer = c->m_layers.GetAt(l);
            const CString code = layer->GetMaterialCode();
            if (layer->m_layerType > 4 || code.IsEmpty()) continue;  // window and lintel values
            float rsi = 0, thickness = 0;
            qor::MLVAL(code, rsi, thickness);
            EXPECT_FLOAT_EQ(rsi, layer->m_res1) << c->m_name << " layer " << l << " " << code;
            // A type 2 layer names two materials, and the second has its own resistance in m_res2.
            if (layer->m_layerType == 2) {
                qor::MLVAL(layer->GetSecondMaterialCode(), rsi, thickness);
                EXPECT_FLOAT_EQ(rsi, layer->m_res2) << c->m_name << " layer " << l;
            }
            ++checked;
        }
    }
    // Without this minimum, a library that loaded empty would pass with nothing compared.
    EXPECT_GE(checked, 15);
}

}  // namespace
