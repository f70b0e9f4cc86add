#include "platform/GnomeBanners.h"

#include <gio/gio.h>

namespace {

constexpr char schemaId[] = "org.gnome.desktop.notifications";
constexpr char key[] = "show-banners";

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

// The few GIO functions used, typed by GIO's own declarations.
struct GnomeBanners::Gio {
    decltype(&g_settings_schema_source_get_default) sourceGetDefault;
    decltype(&g_settings_schema_source_lookup) lookup;
    decltype(&g_settings_schema_has_key) hasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) settingsNew;
    decltype(&g_settings_get_boolean) getBoolean;
    decltype(&g_object_unref) objectUnref;
};

GnomeBanners::GnomeBanners() : library_(QStringLiteral("gio-2.0"), 0) {}

// GIO stays loaded: GLib does not expect to be unloaded.
GnomeBanners::~GnomeBanners() = default;

const GnomeBanners::Gio* GnomeBanners::gio() {
    if (tried_)
        return gio_.get();
    tried_ = true;
    if (!library_.load())
        return nullptr;
    auto gio = std::make_unique<Gio>();
    if (resolve(library_, "g_settings_schema_source_get_default", gio->sourceGetDefault) &&
        resolve(library_, "g_settings_schema_source_lookup", gio->lookup) &&
        resolve(library_, "g_settings_schema_has_key", gio->hasKey) &&
        resolve(library_, "g_settings_schema_unref", gio->schemaUnref) &&
        resolve(library_, "g_settings_new_full", gio->settingsNew) &&
        resolve(library_, "g_settings_get_boolean", gio->getBoolean) &&
        resolve(library_, "g_object_unref", gio->objectUnref))
        gio_ = std::move(gio);
    return gio_.get();
}

std::optional<bool> GnomeBanners::shown() {
    const Gio* gio = this->gio();
    if (!gio)
        return std::nullopt;
    // Looked up first: GSettings ends the process when asked for a schema or key it lacks.
    GSettingsSchemaSource* source = gio->sourceGetDefault();
    GSettingsSchema* schema = source ? gio->lookup(source, schemaId, TRUE) : nullptr;
    if (!schema)
        return std::nullopt;
    std::optional<bool> shown;
    if (gio->hasKey(schema, key)) {
        // Made for each read: a GSettings belongs to the thread that made it.
        GSettings* settings = gio->settingsNew(schema, nullptr, nullptr);
        shown = gio->getBoolean(settings, key) != FALSE;
        gio->objectUnref(settings);
    }
    gio->schemaUnref(schema);
    return shown;
}
