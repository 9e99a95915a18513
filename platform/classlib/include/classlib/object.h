// Root object class of the main program's class library, with run-time
// class records and dynamic creation by class name.
//
// A class that can be stored in an archive as an object declares itself with
// RUVO_DECLARE_SERIAL in its body and RUVO_IMPLEMENT_SERIAL in one source
// file.  The implementation macro defines the class record (name, schema,
// factory, base) and registers it under its name, so the archive can create
// an object from the class name a file holds.  The registry is filled when
// the static initialisers of the defining source file run: a class defined
// in a static library is known once anything of its source file is linked
// (its constructor, for instance), which holds for every class a loader can
// meet inside an object that is itself linked.
#pragma once
#include <cstdint>
#include <string_view>

class CArchive;
class CObject;

// Schema flag: a versionable class accepts every stored schema and reads the
// layout of the schema it finds; a class without it is refused by the
// archive when the stored schema differs from its own.
inline constexpr std::uint32_t VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    const char* m_lpszClassName;
    std::uint32_t m_wSchema;  // the class's schema, possibly with VERSIONABLE_SCHEMA
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class with its defaults, or nullptr when the class
    // cannot be created dynamically.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    std::uint16_t GetSchema() const { return static_cast<std::uint16_t>(m_wSchema & 0xFFFFu); }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    // The registered class of that name (exact, case-sensitive), or nullptr.
    static const CRuntimeClass* FromName(std::string_view name);
};

// Registers a class record under its name; the first registration of a name
// wins.  Used by RUVO_IMPLEMENT_SERIAL.
struct CRuntimeClassRegistrar {
    explicit CRuntimeClassRegistrar(const CRuntimeClass* c);
};

class CObject {
public:
    static const CRuntimeClass classCObject;
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Stores or loads the object's own fields; the root class has none.
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* c) const;
    bool IsSerializable() const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define RUVO_DECLARE_SERIAL(cls)                                 \
public:                                                          \
    static const CRuntimeClass class##cls;                       \
    static constexpr const CRuntimeClass* GetThisClass() { return &class##cls; } \
    const CRuntimeClass* GetRuntimeClass() const override;       \
    static CObject* CreateObject();

#define RUVO_IMPLEMENT_SERIAL(cls, base, schema)                                              \
    CObject* cls::CreateObject() { return new cls; }                                          \
    const CRuntimeClass cls::class##cls = {#cls, (schema), &cls::CreateObject, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const { return &cls::class##cls; }           \
    static const CRuntimeClassRegistrar ruvo_register_##cls(&cls::class##cls);
