// The house document's transfer with the core outside a calculation: the
// bridge it uses and the folder an unsaved house is exported to.
#pragma once
#include <functional>
#include <string>

class CCoreBridge;

// The bridge the house documents use (the program's, joined at start-up)
// and the user's data folder; the bridge's transfers are installed too.
// Without a call, the documents use a bridge of their own with the
// transfers installed and export unsaved houses to the current data folder
// given by set_house_data_folder.
void install_house_core_transfer(CCoreBridge& bridge, std::function<std::string()> dataFolder);
CCoreBridge& house_core_bridge();
void set_house_data_folder(std::function<std::string()> dataFolder);
std::string house_data_folder();
