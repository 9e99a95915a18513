// The exporter's material code table: fixed material, glazing and window
// data compiled in, and the code-library entries of the house being
// exported.
#include "rt/std_common.h"

#include <cstdio>
#include <new>

#include "espr/esp_materials.h"
#include "espr/esp_message_log.h"
#include "records/code_records.h"

namespace espr {

namespace {

// One compiled-in material. The thickness stays in millimetres here and is converted when the
// constructor passes the row to FromMillimetres, which takes the thickness first although it is
// the last field of the row. The code grid refers to materials by this key, so renaming a key
// means changing the grid entries too.
struct MaterialRow {
    const char* key;
    float k, rho, cp, mm;
};

// Key, conductivity, density, specific heat, thickness (mm).
const MaterialRow kMaterials[] = {
    {"A1-0", 0.597f, 1922, 837, 3.2f},      {"A1-1", 0.1613f, 800, 1090, 9.5f},
    {"A1-1b", 0.1613f, 800, 1090, 12.7f},   {"A1-1c", 0.1613f, 800, 1090, 15.9f},
    {"A1-2", 0.1155f, 540, 1210, 9.5f},     {"A1-2b", 0.1155f, 540, 1210, 12.7f},
    {"A1-2c", 0.1155f, 540, 1210, 15.9f},   {"A1-2d", 0.1155f, 540, 1210, 19},
    {"A1-3", 0.164f, 671, 1630, 88.9f},     {"A1-4", 0.1149f, 640, 1210, 15.9f},
    {"A1-5", 0.0546f, 290, 1300, 12.7f},    {"A1-5a", 0.0554f, 290, 1300, 19.8f},
    {"A1-6", 0.066f, 350, 1300, 12.7f},     {"A1-7", 0.0909f, 590, 1300, 12.7f},
    {"A1-8", 0.119f, 447, 1630, 76.2f},     {"A2-0", 1.185f, 2240, 790, 88.9f},
    {"A2-1", 0.895f, 1920, 790, 88.9f},     {"A2-2", 0.675f, 1600, 790, 88.9f},
    {"A2-3", 1.95f, 2240, 900, 152.4f},     {"A2-4", 1.14f, 1920, 900, 152.4f},
    {"A2-5", 0.79f, 1600, 900, 152.4f},     {"A2-6", 1.09f, 2100, 920, 200},
    {"A2-7", 1.38f, 2000, 920, 300},        {"A2-8", 0.488f, 1375, 880, 150},
    {"A2-9", 0.905f, 1265, 880, 200},       {"A2-A", 0.281f, 1375, 880, 150},
    {"A2-B", 0.26f, 1265, 880, 200},        {"A2-C", 0.225f, 1360, 880, 300},
    {"A2-D", 1.4f, 1920, 880, 25},          {"A2-E", 1.4f, 1920, 880, 25},
    {"A2-F", 1.724f, 2400, 900, 150},       {"A3-0", 1.95f, 2240, 900, 75},
    {"A3-1", 1.95f, 2240, 900, 200},        {"A3-2", 1.95f, 2240, 900, 300},
    {"A3-3", 1.09f, 2100, 920, 200},        {"A3-4", 1.09f, 2100, 920, 300},
    {"A3-5", 0.281f, 1375, 880, 200},       {"A3-6", 0.281f, 1375, 880, 200},
    {"A3-7", 0.281f, 1375, 880, 140},       {"A3-8", 0.281f, 1375, 880, 159},
    {"A3-9", 0.114f, 425, 1630, 300},       {"A3-A", 0.114f, 425, 1630, 150},
    {"A3-B", 0.114f, 425, 1630, 254},       {"A3-C", 0.114f, 425, 1630, 406},
    {"A3-D", 1.724f, 2400, 900, 610},       {"A3-E", 0.114f, 425, 1630, 102},
    {"A3-F", 1.185f, 2240, 790, 180},       {"A4-0", 0.1442f, 513, 1170, 20},
    {"A4-1", 0.1026f, 513, 1170, 19},       {"A4-2", 0.0931f, 721, 1170, 11},
    {"A4-3", 0.0546f, 290, 1300, 12.7f},    {"A4-4", 44.97f, 7690, 1220, 1.5f},
    {"A4-5", 0.0296f, 7690, 1340, 9.5f},    {"A4-6", 0.0907f, 721, 1170, 13},
    {"A5-0", 0.2301f, 720, 837, 13},        {"A5-0b", 0.2432f, 720, 837, 16},
    {"A5-1", 0.819f, 1680, 840, 13},        {"A5-2", 0.0355f, 72, 1420, 13},
    {"A5-3", 0.0598f, 72, 1380, 13},        {"A5-4", 0.6816f, 700, 1260, 6},
    {"A5-5", 1.775f, 700, 800, 25},         {"A5-6", 0.1587f, 700, 800, 19},
    {"A5-7", 0.6816f, 700, 1260, 6},        {"A5-8", 5.5556f, 3500, 837, 150},
    {"A5-9", 0.114f, 425, 1630, 200},       {"C1-0", 0.1709f, 704, 1630, 88.9f},
    {"C1-1", 0.1709f, 705, 1630, 88.9f},    {"C1-2", 0.1639f, 670, 1630, 88.9f},
    {"C1-3", 0.1587f, 642, 1630, 88.9f},    {"C1-4", 0.1527f, 615, 1630, 88.9f},
    {"C1-5", 0.1176f, 447, 1630, 88.9f},    {"C1-6", 0.1111f, 425, 1630, 88.9f},
    {"B1-0", 0.0461f, 19.2f, 710, 65},      {"B1-1", 0.05f, 19.2f, 710, 70},
    {"B1-2", 0.05f, 19.2f, 710, 89},        {"B1-3", 0.0424f, 19.2f, 710, 89},
    {"B1-4", 0.037f, 19.2f, 710, 89},       {"B1-5", 0.0435f, 19.2f, 710, 152},
    {"B1-6", 0.0362f, 19.2f, 710, 140},     {"B1-7", 0.0412f, 19.2f, 710, 202},
    {"B1-8", 0.0412f, 19.2f, 710, 222},     {"B1-9", 0.047f, 19.2f, 710, 254},
    {"B1-A", 0.0461f, 19.2f, 710, 280},     {"B1-B", 0.0379f, 19.2f, 710, 265},
    {"B1-C", 0.04f, 19.2f, 710, 280},       {"B2-0", 0.0546f, 20.8f, 710, 75},
    {"B2-1", 0.0538f, 20.8f, 710, 75},      {"B2-2", 0.0422f, 44, 1380, 75},
    {"B2-3", 0.0395f, 26.4f, 1380, 75},     {"B2-4", 0.0694f, 120, 1340, 150},
    {"B2-5", 0.0433f, 50, 1380, 150},       {"B2-6", 0.0592f, 50, 1380, 150},
    {"B3-0", 0.0328f, 102, 750, 19},        {"B3-1", 0.0333f, 102, 750, 19},
    {"B3-2", 0.029f, 42.5f, 1210, 19},      {"B3-3", 0.0361f, 16, 1210, 19},
    {"B3-4", 0.0288f, 42, 1210, 19},        {"B3-5", 0.0328f, 32, 920, 19},
    {"B3-6", 0.0515f, 265, 800, 19},        {"B3-7", 0.0549f, 265, 800, 19},
    {"B3-8", 0.0244f, 50, 1210, 19},        {"B4-0", 0.0244f, 32, 700, 25},
    {"B4-1", 0.0451f, 77.5f, 700, 25},      {"B4-2", 0.0382f, 20.8f, 700, 25},
    {"B4-3", 0.0498f, 20.8f, 700, 25},      {"B4-4", 0.0401f, 32, 700, 25},
    {"B5-0", 0.029f, 42.5f, 1210, 50},      {"B5-1", 0.0361f, 16, 1210, 38},
    {"B5-2", 0.0361f, 16, 1210, 50},        {"B5-3", 0.0361f, 16, 1210, 76},
    {"B5-4", 0.0288f, 42, 1210, 19},        {"B5-5", 0.0288f, 42, 1210, 38},
    {"B5-6", 0.0288f, 42, 1210, 64},        {"B5-7", 0.0328f, 102, 750, 25},
    {"B5-8", 0.02f, 32, 920, 19},           {"B5-9", 0, 0, 0, 999},
    {"B5-A", 0.029f, 42.5f, 1210, 50},      {"B5-B", 0.0288f, 42, 1210, 25},
    {"B5-C", 0.0361f, 16, 1210, 25},        {"E1-0", 170, 2700, 870, 0.0063f},
    {"E1-1", 170, 2700, 870, 0.0063f},      {"E1-2", 0.12f, 500, 1400, 0.0063f},
    {"E1-4", 0.16f, 1380, 1004, 0.0063f},   {"E1-5", 0.16f, 1380, 1004, 0.0063f},
    {"E1-6", 0.16f, 1380, 1004, 0.0063f},
};

// Visible transmittance by the first two characters of a glazing code. A stored 0 and a missing
// key come out alike: GetGlazingLayers reports 0 for both.
const std::pair<const char*, float> kVisible[] = {
    {"10", 0.88f}, {"15", 0.76f}, {"1A", 0.14f}, {"1B", 0.12f}, {"20", 0.78f}, {"21", 0.72f}, {"22", 0.72f},
    {"23", 0.73f}, {"24", 0},     {"25", 0.59f}, {"26", 0.53f}, {"27", 0.57f}, {"28", 0.62f}, {"29", 0},
    {"2A", 0.13f}, {"2B", 0.11f}, {"30", 0.70f}, {"31", 0.55f}, {"32", 0.59f}, {"33", 0.64f}, {"34", 0},
    {"35", 0.53f}, {"36", 0},     {"37", 0},     {"38", 0},     {"39", 0},     {"3A", 0},     {"3B", 0},
};

// Optical values of one glazing at one angle; MergeOpticsRow gathers the angles under the key.
// p[0] is the solar transmission and p[1] to p[4] are absorptions. From p[2] on, a negative value
// marks the end of the values when layout_of has to count them.
struct OpticsRow {
    const char* key;
    int angle;
    float p[5];
};
const OpticsRow kOptics[] = {
#include "esp_optics_rows.inc"
};

// Centre-of-glass values: third key character, second key character, then
// the values of layouts 1 to 8.
struct CentreGroup {
    // The characters are held in the reverse of their order in the code: the constructor builds
    // the key as layout, second, third. In the group {'0', '1'} the value v[1] is 1.72 and is
    // stored under "210".
    char third, second;
    float v[8];
};
// Each third character 0 to 6 is paired with the second characters 0 to 9, A and B. That makes 84
// groups and 672 keys of three characters. A pair entered twice would silently replace the earlier
// one in the map.
const CentreGroup kCentre[] = {
    {'0', '0', {6.36f, 2.81f, 1.8f, -99, 2.68f, 1.24f, 1.31f, 0.84f}},
    {'0', '1', {-99, 1.72f, 1.2f, 0.91f, -99, 0.91f, 0.96f, 0.67f}},
    {'0', '2', {-99, 1.84f, 1.28f, 1, -99, 0.96f, 1.01f, 0.7f}},
    {'0', '3', {-99, 2.01f, 1.38f, 1.13f, -99, 1.02f, 1.08f, 0.73f}},
    {'0', '4', {-99, 2.23f, 1.5f, 1.3f, -99, 1.09f, 1.15f, 0.77f}},
    {'0', '5', {6.36f, 2.81f, 1.8f, -99, 2.68f, 1.24f, 1.31f, 0.84f}},
    {'0', '6', {-99, 1.72f, 1.2f, 0.91f, -99, 0.91f, 0.96f, 0.67f}},
    {'0', '7', {-99, 1.84f, 1.28f, 1, -99, 0.96f, 1.01f, 0.7f}},
    {'0', '8', {-99, 2.01f, 1.38f, 1.13f, -99, 1.02f, 1.08f, 0.73f}},
    {'0', '9', {-99, 2.23f, 1.5f, 1.3f, -99, 1.09f, 1.15f, 0.77f}},
    {'0', 'A', {5.15f, 2.4f, 1.61f, -99, -99, 1.23f, 1.3f, 0.83f}},
    {'0', 'B', {5.15f, 2.4f, 1.61f, -99, -99, 1.23f, 1.3f, 0.83f}},
    {'1', '0', {-99, 2.98f, 1.97f, -99, 2.83f, 1.44f, 1.52f, 1.03f}},
    {'1', '1', {-99, 1.94f, 1.43f, 1.14f, -99, 1.15f, 1.19f, 0.87f}},
    {'1', '2', {-99, 2.05f, 1.5f, 1.23f, -99, 1.19f, 1.24f, 0.89f}},
    {'1', '3', {-99, 2.22f, 1.59f, 1.35f, -99, 1.24f, 1.3f, 0.92f}},
    {'1', '4', {-99, 2.42f, 1.7f, 1.51f, -99, 1.31f, 1.37f, 0.95f}},
    {'1', '5', {-99, 2.98f, 1.97f, -99, 2.83f, 1.44f, 1.52f, 1.03f}},
    {'1', '6', {-99, 1.94f, 1.43f, 1.14f, -99, 1.15f, 1.19f, 0.87f}},
    {'1', '7', {-99, 2.05f, 1.5f, 1.23f, -99, 1.19f, 1.24f, 0.89f}},
    {'1', '8', {-99, 2.22f, 1.59f, 1.35f, -99, 1.24f, 1.3f, 0.92f}},
    {'1', '9', {-99, 2.42f, 1.7f, 1.51f, -99, 1.31f, 1.37f, 0.95f}},
    {'1', 'A', {-99, 2.58f, 1.79f, -99, -99, 1.43f, 1.5f, 1.02f}},
    {'1', 'B', {-99, 2.58f, 1.79f, -99, -99, 1.43f, 1.5f, 1.02f}},
    {'2', '0', {-99, 3.28f, 2.24f, -99, 3.09f, 1.81f, 1.87f, 1.32f}},
    {'2', '1', {-99, 2.45f, 1.81f, 1.53f, -99, 1.54f, 1.58f, 1.17f}},
    {'2', '2', {-99, 2.54f, 1.86f, 1.6f, -99, 1.57f, 1.62f, 1.19f}},
    {'2', '3', {-99, 2.67f, 1.93f, 1.71f, -99, 1.62f, 1.67f, 1.21f}},
    {'2', '4', {-99, 2.83f, 2.01f, 1.84f, -99, 1.68f, 1.73f, 1.25f}},
    {'2', '5', {-99, 3.28f, 2.24f, -99, 2.89f, 1.81f, 1.87f, 1.32f}},
    {'2', '6', {-99, 2.45f, 1.81f, 1.53f, -99, 1.54f, 1.58f, 1.17f}},
    {'2', '7', {-99, 2.54f, 1.86f, 1.6f, -99, 1.57f, 1.62f, 1.19f}},
    {'2', '8', {-99, 2.67f, 1.93f, 1.71f, -99, 1.62f, 1.67f, 1.21f}},
    {'2', '9', {-99, 2.83f, 2.01f, 1.84f, -99, 1.68f, 1.73f, 1.25f}},
    {'2', 'A', {-99, 2.95f, 2.08f, -99, -99, 1.8f, 1.85f, 1.31f}},
    {'2', 'B', {-99, 2.95f, 2.08f, -99, -99, 1.8f, 1.85f, 1.31f}},
    {'3', '0', {-99, 2.65f, 1.66f, -99, 2.54f, 1.04f, 1.13f, 0.69f}},
    {'3', '1', {-99, 1.43f, 1, 0.7f, -99, 0.7f, 0.75f, 0.52f}},
    {'3', '2', {-99, 1.57f, 1.08f, 0.8f, -99, 0.75f, 0.81f, 0.55f}},
    {'3', '3', {-99, 1.76f, 1.2f, 0.95f, -99, 0.82f, 0.89f, 0.59f}},
    {'3', '4', {-99, 2.01f, 1.34f, 1.13f, -99, 0.89f, 0.97f, 0.62f}},
    {'3', '5', {-99, 2.65f, 1.66f, -99, -99, 1.04f, 1.13f, 0.69f}},
    {'3', '6', {-99, 1.43f, 1, 0.7f, -99, 0.7f, 0.75f, 0.52f}},
    {'3', '7', {-99, 1.57f, 1.08f, 0.8f, -99, 0.75f, 0.81f, 0.55f}},
    {'3', '8', {-99, 1.76f, 1.2f, 0.95f, -99, 0.82f, 0.89f, 0.59f}},
    {'3', '9', {-99, 2.01f, 1.34f, 1.13f, -99, 0.89f, 0.97f, 0.62f}},
    {'3', 'A', {-99, 2.2f, 1.46f, -99, -99, 1.03f, 1.11f, 0.68f}},
    {'3', 'B', {-99, 2.2f, 1.46f, -99, -99, 1.03f, 1.11f, 0.68f}},
    {'4', '0', {-99, 2.76f, 1.78f, -99, 2.63f, 1.16f, 1.26f, 0.82f}},
    {'4', '1', {-99, 1.53f, 1.15f, 0.87f, -99, 0.87f, 0.92f, 0.66f}},
    {'4', '2', {-99, 1.67f, 1.24f, 0.96f, -99, 0.91f, 0.97f, 0.69f}},
    {'4', '3', {-99, 1.87f, 1.35f, 1.1f, -99, 0.97f, 1.04f, 0.72f}},
    {'4', '4', {-99, 2.11f, 1.48f, 1.28f, -99, 1.04f, 1.11f, 0.75f}},
    {'4', '5', {-99, 2.76f, 1.78f, -99, -99, 1.16f, 1.26f, 0.82f}},
    {'4', '6', {-99, 1.53f, 1.15f, 0.87f, -99, 0.87f, 0.92f, 0.66f}},
    {'4', '7', {-99, 1.67f, 1.24f, 0.96f, -99, 0.91f, 0.97f, 0.69f}},
    {'4', '8', {-99, 1.87f, 1.35f, 1.1f, -99, 0.97f, 1.04f, 0.72f}},
    {'4', '9', {-99, 2.11f, 1.48f, 1.28f, -99, 1.04f, 1.11f, 0.75f}},
    {'4', 'A', {-99, 2.31f, 1.58f, -99, -99, 1.16f, 1.24f, 0.81f}},
    {'4', 'B', {-99, 2.31f, 1.58f, -99, -99, 1.16f, 1.24f, 0.81f}},
    {'5', '0', {-99, 3, 1.99f, -99, 2.85f, 1.47f, 1.54f, 1.05f}},
    {'5', '1', {-99, 1.97f, 1.46f, 1.17f, -99, 1.18f, 1.22f, 0.89f}},
    {'5', '2', {-99, 2.08f, 1.53f, 1.26f, -99, 1.22f, 1.27f, 0.91f}},
    {'5', '3', {-99, 2.25f, 1.62f, 1.38f, -99, 1.27f, 1.33f, 0.94f}},
    {'5', '4', {-99, 2.45f, 1.72f, 1.53f, -99, 1.33f, 1.39f, 0.98f}},
    {'5', '5', {-99, 3, 1.99f, -99, -99, 1.47f, 1.54f, 1.05f}},
    {'5', '6', {-99, 1.97f, 1.46f, 1.17f, -99, 1.18f, 1.22f, 0.89f}},
    {'5', '7', {-99, 2.08f, 1.53f, 1.26f, -99, 1.22f, 1.27f, 0.91f}},
    {'5', '8', {-99, 2.25f, 1.62f, 1.38f, -99, 1.27f, 1.33f, 0.94f}},
    {'5', '9', {-99, 2.45f, 1.72f, 1.53f, -99, 1.33f, 1.39f, 0.98f}},
    {'5', 'A', {-99, 2.61f, 1.81f, -99, -99, 1.46f, 1.52f, 1.04f}},
    {'5', 'B', {-99, 2.61f, 1.81f, -99, -99, 1.46f, 1.52f, 1.04f}},
    {'6', '0', {-99, 2.61f, 1.62f, -99, 2.5f, 0.98f, 1.08f, 0.64f}},
    {'6', '1', {-99, 1.35f, 0.94f, 0.64f, -99, 0.64f, 0.69f, 0.47f}},
    {'6', '2', {-99, 1.49f, 1.03f, 0.74f, -99, 0.7f, 0.75f, 0.5f}},
    {'6', '3', {-99, 1.69f, 1.15f, 0.89f, -99, 0.77f, 0.83f, 0.54f}},
    {'6', '4', {-99, 1.95f, 1.29f, 1.08f, -99, 0.84f, 0.91f, 0.57f}},
    {'6', '5', {-99, 2.61f, 1.62f, -99, -99, 0.98f, 1.08f, 0.64f}},
    {'6', '6', {-99, 1.35f, 0.94f, 0.64f, -99, 0.64f, 0.69f, 0.47f}},
    {'6', '7', {-99, 1.49f, 1.03f, 0.74f, -99, 0.7f, 0.75f, 0.5f}},
    {'6', '8', {-99, 1.69f, 1.15f, 0.89f, -99, 0.77f, 0.83f, 0.54f}},
    {'6', '9', {-99, 1.95f, 1.29f, 1.08f, -99, 0.84f, 0.91f, 0.57f}},
    {'6', 'A', {-99, 2.15f, 1.42f, -99, -99, 0.98f, 1.06f, 0.63f}},
    {'6', 'B', {-99, 2.15f, 1.42f, -99, -99, 0.98f, 1.06f, 0.63f}},
};

// Frame widths on the scale of window sizes multiplied by 1000, that is millimetres for sizes in
// metres. Rows are the window types '1' to '7' and columns the frame characters '0' to '6', so
// "51" gives 66.
const float kFrameWidths[7][7] = {
    {32, 32, 41, 41, 41, 41, 46},       {39, 71, 71, 71, 71, 71, 79},       {39, 71, 71, 71, 71, 71, 79},
    {54, 54, 37, 37, 37, 37, 54},       {53, 66, 88, 96, 88, 96, 102},      {19, 19, 23, 23, 23, 23, -99},
    {-99, -99, -99, -99, -99, -99, -99},
};

// Fills one grid row from column 0 on; the order of the list must be the column order that
// ColumnOf yields. Position has to be below 10 and the list no longer than 36 keys, as neither is
// checked here. Columns past the end of the list are left as they were.
void set_grid(std::string (&grid)[10][36], int position, std::initializer_list<const char*> keys) {
    int column = 0;
    for (const char* k : keys) grid[position][column++] = k;
}

}  // namespace

// Counts rows, not glazings, since a key has a row of its own for each angle. The division needs
// the complete array, so the method has to stay in the file that includes the rows.
int EspMaterialTable::FixedOpticsRowCount() { return static_cast<int>(sizeof kOptics / sizeof kOptics[0]); }

// Builds the table on first use and then returns the same object, which is kept until the program
// ends. If the allocation fails the result is null and the pointer stays null, so the next call
// tries again.
EspMaterialTable* EspMaterialTable::Instance() {
    static EspMaterialTable* table = nullptr;
    if (!table) table = new (std::nothrow) EspMaterialTable();
    return table;
}

// Expands the compiled-in arrays into the maps and the grid that the lookups read. It runs once
// for the shared instance, so a change to an array shows up in every later export of the same run.
EspMaterialTable::EspMaterialTable() {
    for (const MaterialRow& r : kMaterials) materials[r.key] = EspLayer::FromMillimetres(r.mm, r.k, r.rho, r.cp);
    for (const auto& v : kVisible) visibleTransmittance[v.first] = v.second;
    for (const OpticsRow& r : kOptics) MergeOpticsRow(r.key, r.angle, r.p);

    // A grid row stands for a character position in a construction code and a column for the
    // character found there. Names such as "1-0" or "6-2" have no row in kMaterials, so as filled
    // here these cells lead to the fallback layer of GetMaterial. Positions 0 and 9 are given no
    // names.
    set_grid(codeGrid, 1, {"1-0", "", "", "", "", "", ""});
    set_grid(codeGrid, 2, {"A3-0", "A3-1", "A3-2", "A3-3", "A3-4", "A3-5", "A3-6", "A3-7", "A3-8", "A3-9", "A3-A",
                           "A3-B", "A3-C", "A3-D", "A3-E", "A3-F"});
    set_grid(codeGrid, 3, {"3-0", "", "", ""});
    // Several characters may share a material: '7', '8' and '9' at this position all give B4-1.
    // The list has 23 entries, so the last one, B3-4, is column 22 and is reached by the character
    // 'M' (10 + 12).
    set_grid(codeGrid, 4, {"4-0",  "B1-0", "B1-3", "B1-5", "B1-6", "B1-7", "B1-B", "B4-1",
                           "B4-1", "B4-1", "B4-4", "B4-4", "B4-4", "B1-2", "B1-8", "B2-6",
                           "B2-5", "B2-5", "B2-4", "B2-4", "B3-2", "B3-3", "B3-4"});
    set_grid(codeGrid, 5, {"5-0", "B5-0", "B5-1", "B5-2", "B5-3", "B5-4", "B5-5", "B5-6", "B5-7", "B5-8", "B5-9",
                           "B5-A", "B5-B", "B5-C"});
    set_grid(codeGrid, 6, {"6-0", "A5-0", "6-2", "6-3", "A5-7", "6-5", "6-6", "6-7", "6-8", "6-9"});
    set_grid(codeGrid, 7, {"7-0", "A1-7", "A1-7", "A1-7b", "A1-2", "A1-2b", "A1-2c", "A1-2d", "A1-5", "A1-5a",
                           "A1-1", "A1-1a"});
    set_grid(codeGrid, 8, {"8-0", "A4-1", "A4-4", "A4-5", "A2-1", "A2-D", "A2-E", "A2-F"});

    for (const CentreGroup& g : kCentre)
        for (int layout = 0; layout < 8; ++layout) {
            // The braces make a string from a list of characters. Layout index 0 becomes '1', so
            // index 7 of the group {'0', 'A'} is stored as "8A0" with the value 0.83.
            const std::string key{static_cast<char>('1' + layout), g.second, g.third};
            centreGlassValues[key] = g.v[layout];
        }
    // Constant, linear and quadratic terms that give the edge value from the centre value. The
    // index is the set number picked in GlazingValue, not the edge digit itself: digit '4' uses
    // set 3.
    edgeCoefficients[0] = {1.266f, 0.842f, -0.027f};
    edgeCoefficients[1] = {0.897f, 0.774f, 0.01f};
    edgeCoefficients[2] = {0.681f, 0.682f, 0.043f};
    edgeCoefficients[3] = {0.769f, 0.706f, 0.033f};
    for (int type = 0; type < 7; ++type)
        for (int frame = 0; frame < 7; ++frame)
            frameWidths[std::string{static_cast<char>('1' + type), static_cast<char>('0' + frame)}] =
                kFrameWidths[type][frame];
}

namespace {
// The layers of a glazing by the code's first character: glass (1); glass,
// gap, glass (2, 5); three panes with two gaps (3, 4); glass, film, gap,
// glass (6, 7); glass, film, gap, film, glass (8).  Another character: by
// the count of values of its optics row.
int layout_of(char c, const float* p) {
    // The result is an index into kSolidLayers and kLayerCounts, not a number of panes; 4 and 5
    // are the layouts with films. A new layout needs an entry in both tables as well as a case
    // here.
    switch (c) {
        case '1': return 1;
        case '2': case '5': return 2;
        case '3': case '4': return 3;
        case '6': case '7': return 4;
        case '8': return 5;
        default: break;
    }
    // The count starts at p[2] because p[0] is the transmission and p[1] the absorption of the
    // first layer. A row that ends with p[3] has three solid layers and is read as glass, film,
    // gap, glass, so this path never yields the three-pane layout 3. Without a row a single pane
    // is assumed.
    if (!p || p[2] < 0) return 1;
    if (p[3] < 0) return 2;
    return p[4] < 0 ? 4 : 5;
}
// Positions of the solid layers within the whole construction; the numbers left out are the gaps.
// In layout 3 the panes are 0, 2 and 4 and the gaps 1 and 3. The vectors are built at program
// start, so the material table must not be created from a static initialiser in another source
// file, which may run earlier.
const std::vector<int> kSolidLayers[6] = {{0}, {0}, {0, 2}, {0, 2, 4}, {0, 1, 3}, {0, 1, 3, 4}};
constexpr int kLayerCounts[6] = {1, 1, 3, 5, 4, 5};
}  // namespace

// The reference points into a static table and stays valid for the whole run. p matters only when
// c is not '1' to '8', and it may be null.
const std::vector<int>& EspMaterialTable::GlazingSolidLayers(char c, const float* p) {
    return kSolidLayers[layout_of(c, p)];
}
int EspMaterialTable::GlazingLayerCount(char c, const float* p) { return kLayerCounts[layout_of(c, p)]; }

// Adds one angle of a glazing to what is stored for its key. The absorption rows are copied out,
// enlarged if needed, filled for this angle and written back, so the angles merged earlier
// survive.
void EspMaterialTable::MergeOpticsRow(const std::string& key, int angle, const float p[5]) {
    int slot;
    switch (angle) {
        case 0: slot = 0; break;
        case 40: slot = 1; break;
        // Angles 50 and 60 share slot 2; if a key has both, the row merged last remains.
        case 50:
        case 60: slot = 2; break;
        case 70: slot = 3; break;
        case 80: slot = 4; break;
        // An angle without a slot drops the row before anything is stored.
        default: return;
    }
    // A row is the glazing's solar transmission (p1) and the absorptions of
    // its solid layers, outside in (p2 on), laid out as the window's
    // construction is built; gaps absorb nothing.
    const std::vector<int>& solid = GlazingSolidLayers(key.empty() ? '0' : key[0], p);
    const int n = GlazingLayerCount(key.empty() ? '0' : key[0], p);
    transmission[key][static_cast<std::size_t>(slot)] = p[0];
    auto it = absorption.find(key);
    std::vector<std::array<float, 5>> rows;
    if (it != absorption.end()) rows = it->second;
    // A later row may carry more values than the key's first row.
    if (rows.size() < static_cast<std::size_t>(n)) rows.resize(static_cast<std::size_t>(n), std::array<float, 5>{});
    const std::size_t sl = static_cast<std::size_t>(slot);
    // The absorptions are numbered by solid layer, the rows by construction layer. For a key
    // starting with '2', p[1] goes to row 0 and p[2] to row 2, while row 1, the gap, keeps its
    // zeros.
    for (std::size_t k = 0; k < solid.size(); ++k) rows[static_cast<std::size_t>(solid[k])][sl] = p[k + 1];
    absorption[key] = rows;
}

// Digits give columns 0 to 9 and capitals 10 to 35, which covers the 36 columns of the grid. Any
// other character, lower case included, reads as column 0.
int EspMaterialTable::ColumnOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 0;
}

// A material counts as found only if none of its four values is below 0.001, so B5-9, with zero
// conductivity, density and specific heat, is treated like an unknown key. Both cases post message
// 33224 with the key and return one fixed layer, so the caller gets a layer whatever the key.
EspLayer EspMaterialTable::GetMaterial(const std::string& key) const {
    auto it = materials.find(key);
    if (it != materials.end()) {
        const EspLayer& l = it->second;
        if (!(l.thickness < 0.001f || l.specificHeat < 0.001f || l.density < 0.001f || l.conductivity < 0.001f))
            return l;
    }
    EsprPost(33224, {key});
    return {0.15f, 800.0f, 2001.0f, 0.0125f};
}

// Reads one character of a construction code as a material. A code too short to reach the position
// is taken to have '0' there. At position 2 the character 'A' is column 10, and the grid names
// A3-A.
EspLayer EspMaterialTable::GetLayerAt(const std::string& code, int position) const {
    if (position < 0 || position >= 10) return GetMaterial("");
    const char c = static_cast<std::size_t>(position) < code.size() ? code[static_cast<std::size_t>(position)] : '0';
    return GetGridLayer(position, ColumnOf(c));
}

// The indices are tested before the grid is touched. A bad one, like a cell without a name, ends
// in the fallback layer, and its message carries an empty key.
EspLayer EspMaterialTable::GetGridLayer(int position, int column) const {
    if (position < 0 || position >= 10 || column < 0 || column >= 36) return GetMaterial("");
    return GetMaterial(codeGrid[position][column]);
}

// Asking for an unknown number stores a default construction under it, which is why the method is
// not const. The caller receives a copy, so changes to it have to be written back with
// SetLibraryConstruction.
EspConstruction EspMaterialTable::GetLibraryConstruction(std::int16_t number) {
    auto it = libraryConstructions.find(number);
    if (it == libraryConstructions.end()) it = libraryConstructions.emplace(number, EspConstruction()).first;
    return it->second;
}
void EspMaterialTable::SetLibraryConstruction(std::int16_t number, const EspConstruction& c) {
    libraryConstructions[number] = c;
}
// An unknown number is added here as well, with an empty code.
std::string EspMaterialTable::GetLibraryCode(std::int16_t number) { return libraryCodes[number]; }
void EspMaterialTable::SetLibraryCode(std::int16_t number, const std::string& code) { libraryCodes[number] = code; }

EspGlazingRecord EspMaterialTable::GetGlazingRecord(std::int16_t number) const {
    auto it = glazingRecords.find(number);
    // A record never stored: no glazing value and a one-sash window, so the
    // window builder falls back to its default air layer with a message.
    if (it == glazingRecords.end()) {
        EspGlazingRecord none;
        none.windowType = 1;
        return none;
    }
    return it->second;
}
void EspMaterialTable::SetGlazingRecord(std::int16_t number, const EspGlazingRecord& record) {
    glazingRecords[number] = record;
}

// Empties only the three maps that are filled from a house. The compiled-in tables must stay,
// because the constructor that fills them does not run again.
void EspMaterialTable::ClearLibrary() {
    libraryConstructions.clear();
    libraryCodes.clear();
    glazingRecords.clear();
}

// Sorts the codes of a house into the three library maps. It clears them first because the
// instance is shared, and numbers of a house exported earlier would otherwise still be found.
// Within one map the later of two equal numbers wins; a favourite and a construction with the same
// number do not collide.
void EspMaterialTable::RegisterHouseCodes(const CCodeEditDataArray& codes) {
    ClearLibrary();
    for (const CCodeEditData* e : codes.m_codes) {
        if (!e) continue;
        // The kind is tested before the type, so a favourite of code type 3 is kept as its code
        // string and gets no glazing record.
        if (e->m_kind == CCodeEditData::kFavourite) {
            SetLibraryCode(e->m_codeNumber, std::string(e->m_standardCode.c_str()));
        } else if (e->m_codeType == 3) {
            // The glazing values travel in the general fields of the code's first layer; further
            // layers are not read. A code without layers is still stored, with the record's
            // initial values, so GetGlazingRecord finds it and does not substitute its own window
            // type of 1.
            EspGlazingRecord r;
            if (e->m_layers.GetSize() > 0) {
                const CCodeLayer* l = e->m_layers.GetAt(0);
                r.value1 = l->m_res1;
                r.centreValue = l->m_len1;
                r.edgeValue = l->m_len2;
                r.value4 = l->m_res2;
                r.frameWidth = l->m_len3;
                r.windowType = l->m_choice1;
            }
            SetGlazingRecord(e->m_codeNumber, r);
        } else {
            SetLibraryConstruction(e->m_codeNumber, EspConstructionBuilder::BuildFromCode(*e));
        }
    }
}

// Collects the optical data of a glazing from three maps that share the two-character key. The
// layer count comes from the first character alone: a code starting with '3' reports 5 layers even
// if no optics row is stored for it.
EspOpticsRecord EspMaterialTable::GetGlazingLayers(const std::string& code) {
    EspOpticsRecord r;
    const std::string key = code.substr(0, 2);
    // A code the table does not hold has no visible transmittance (0), and
    // the looking up adds nothing to the shared table.
    if (auto v = visibleTransmittance.find(key); v != visibleTransmittance.end()) r.visible = v->second;
    auto t = transmission.find(key);
    if (t != transmission.end())
        for (int i = 0; i < 5; ++i) r.transmission[i] = t->second[static_cast<std::size_t>(i)];
    // As many rows as the window's construction has layers.
    const int wanted = code.empty() ? 1 : GlazingLayerCount(code[0], nullptr);
    // Rows the table does not hold for the key read as no absorption.
    auto a = absorption.find(key);
    // The copy ends at the shorter of the two counts, as the stored rows were sized from the
    // optics data and the wanted count from the code.
    if (a != absorption.end())
        for (int row = 0; row < wanted && row < static_cast<int>(a->second.size()); ++row)
            for (int i = 0; i < 5; ++i) r.absorption[row][i] = a->second[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
    r.layerCount = wanted;
    return r;
}

float EspMaterialTable::GlazingValue(const EspSurfaceNode& window) {
    const std::string& code = window.code;
    // Characters 0 to 2 select the centre value, 3 the edge set, 4 and 5 the window type and frame
    // width. A shorter code cannot be split this way and gives 0.
    if (code.size() < 6) return 0;
    auto c = centreGlassValues.find(code.substr(0, 3));
    const float x = c != centreGlassValues.end() ? c->second : 0.0f;
    int r = -1;
    switch (code[3]) {
        case '0': r = 0; break;
        case '1': r = 1; break;
        case '2': r = 2; break;
        case '4': r = 3; break;
        case '3':
            // Digit '3' has coefficients only for codes that start with '3', where it shares set 3
            // with digit '4'. For other codes r stays -1.
            if (code[0] == '3') r = 3;
            break;
        default: break;
    }
    // An edge digit without a coefficient set: the edge value is taken as
    // the centre value.
    float e = x;
    if (r >= 0) {
        const std::vector<float>& k = edgeCoefficients[r];
        // For a centre value of 2.81 and set 0 this is 1.266 + 0.842 * 2.81 - 0.027 * 2.81 * 2.81
        // = 3.42.
        e = k[0] + k[1] * x + k[2] * x * x;
    }
    auto f = frameWidths.find(code.substr(4, 2));
    const float fw = f != frameWidths.end() ? f->second : 0.0f;
    const int type = code[4] - '0';
    const float E = EdgeGlassFraction(type, window.width, window.height, fw);
    const float C = CentreGlassFraction(type, window.width, window.height, fw);
    // Without this test a window whose frame takes the whole area would divide by zero below.
    if (C + E == 0.0f) return x;
    const float s = E / (C + E);
    return e * s + x * (1 - s);
}

float EspMaterialTable::FrameFraction(int type, float width, float height, float frameWidth) {
    const float a = width * 1000, b = height * 1000, f = frameWidth, A = a * b;
    // A window without area returns before the divisions by A.
    if (A == 0) return 0;
    if (type == 1 || type == 2) return (A - (b - 2 * f) * (b - 2 * f)) / A;
    return (A / 2 - (b / 2 - 2 * f) * (b - 2 * f)) / (A / 2);
}

float EspMaterialTable::CentreGlassFraction(int type, float width, float height, float frameWidth) {
    const float a = width * 1000, b = height * 1000, f = frameWidth, A = a * b;
    // With no area this fraction and the frame fraction are both 0, which makes the edge fraction
    // 1; GlazingValue then returns the edge value.
    if (A == 0) return 0;
    if (type == 1 || type == 2) return (b - 2 * f - 127) * (b - 2 * f - 127) / A;
    return (b / 2 - 2 * f - 127) * (b - 2 * f - 127) / (A / 2);
}

// The edge is whatever the centre and the frame leave over, so the three fractions add up to 1. A
// change to either of the other two formulas therefore shifts this one.
float EspMaterialTable::EdgeGlassFraction(int type, float width, float height, float frameWidth) {
    return 1 - CentreGlassFraction(type, width, height, frameWidth) - FrameFraction(type, width, height, frameWidth);
}

}  // namespace espr
