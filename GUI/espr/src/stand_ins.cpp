// Stand-ins of the component writers that other parts of the exporter
// provide (the geometry, constructions and connections have their own
// files): each forms its file names as its file will be named and notes
// that it was asked to write; none writes a file.
#include "espr/esp_components.h"

namespace espr {

std::vector<std::string>& writer_calls() {
    static std::vector<std::string> calls;
    return calls;
}
void reset_writer_calls() { writer_calls().clear(); }

static void note(const std::string& what) { writer_calls().push_back(what); }

std::array<EspZoneRecord, kMaxZones>& EspZoneArray() {
    static std::array<EspZoneRecord, kMaxZones> zones;
    return zones;
}
void reset_zone_array() { EspZoneArray() = {}; }

static std::string root() { return names().RootName; }

EspOperations::EspOperations() { EspComponent::ResetZoneIndices(); }
void EspOperations::SetPaths() {}
void EspOperations::Write(int zone) { note("opr " + std::to_string(zone)); }

EspBasement::EspBasement() { EspComponent::ResetZoneIndices(); }
void EspBasement::SetPaths() {
    FolderRel = "../bsm/";
    BaseName = root();
    BaseName2 = root() + "_garage";
}
void EspBasement::Write() { note("bsm"); }
void EspBasement::WriteNamed(const std::string& base, int n) { note("bsm " + base + " " + std::to_string(n)); }
void EspBasement::SetName(const std::string& name) { Name = name; }
void EspBasement::SetSoil(float mean, float amplitude, float phaseLag, float conductivity, float waterTable) {
    SoilMean = mean;
    SoilAmplitude = amplitude;
    SoilPhaseLag = phaseLag;
    SoilConductivity = conductivity;
    WaterTableDepth = waterTable;
}

EspControls::EspControls() { EspComponent::ResetZoneIndices(); }
void EspControls::SetPaths() {
    FolderRel = "../ctl/";
    File = FolderRel + root() + ".ctl";
}
void EspControls::Write() { note("ctl"); }

EspAim::EspAim() { EspComponent::ResetZoneIndices(); }
void EspAim::SetPaths() { File = "../aim/" + root() + ".aim"; }
void EspAim::Write() { note("aim"); }

EspHvac::EspHvac() { EspComponent::ResetZoneIndices(); }
void EspHvac::SetPaths() { File = "../hvac/" + root() + ".hvac"; }
void EspHvac::Write(bool, int) { note("hvac"); }

EspGshp::EspGshp() { EspComponent::ResetZoneIndices(); }
void EspGshp::SetPaths() { File = "../hvac/" + root() + ".gshp"; }
void EspGshp::Write(bool) { note("gshp"); }

EspDhw::EspDhw() { EspComponent::ResetZoneIndices(); }
void EspDhw::SetPaths() { File = "../hvac/" + root() + ".Dhw"; }
void EspDhw::Write() { note("dhw"); }

EspIpv::EspIpv() { EspComponent::ResetZoneIndices(); }
void EspIpv::SetPaths() { File = root() + ".ipv"; }
void EspIpv::Write(const std::string&) { note("ipv"); }

EspRad::EspRad() { EspComponent::ResetZoneIndices(); }
void EspRad::SetPaths() {
    FolderRel = "../rad";
    File = FolderRel + "/" + root() + ".rad";
}
void EspRad::Write(const std::string&) { note("rad"); }

EspAirFlowNetwork::EspAirFlowNetwork() { EspComponent::ResetZoneIndices(); }
void EspAirFlowNetwork::SetPaths() {
    ShortFolderRel = "../nets";
    File = ShortFolderRel + "/" + root() + ".afn";
}
void EspAirFlowNetwork::Write() { note("afn"); }
void EspAirFlowNetwork::WriteReport(int) { note("afn report"); }

EspVentilation::EspVentilation() { EspComponent::ResetZoneIndices(); }
void EspVentilation::SetPaths() { File = "../mvnt/" + root() + ".vnt"; }
void EspVentilation::Write() { note("mvnt"); }

EspTmc::EspTmc() { EspComponent::ResetZoneIndices(); }
void EspTmc::SetPaths() {}
void EspTmc::Write(const std::string&, int zone, int) { note("tmc " + std::to_string(zone)); }

EspPlantNetwork::EspPlantNetwork() { EspComponent::ResetZoneIndices(); }
void EspPlantNetwork::SetPaths() { File = "../nets/" + root() + ".pln"; }
void EspPlantNetwork::Write(const std::string&) { note("pln"); }

EspElectricalNetwork::EspElectricalNetwork() { EspComponent::ResetZoneIndices(); }
void EspElectricalNetwork::SetPaths() { File = "../nets/" + root() + ".enf"; }
void EspElectricalNetwork::Write(const std::string&) { note("enf"); }

}  // namespace espr
