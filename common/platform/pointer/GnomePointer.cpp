// The GNOME backend: GSettings through gio. Kept apart so only this file sees
// the glib headers.
#include <gio/gio.h>

#include "common/platform/pointer/DesktopPointer.h"

namespace platform {

namespace {

constexpr char kSchema[] = "org.gnome.desktop.peripherals.mouse";

class GnomePointer final : public DesktopPointer {
public:
    explicit GnomePointer(GSettings* settings) : settings_(settings) {}
    ~GnomePointer() override { g_object_unref(settings_); }
    GnomePointer(const GnomePointer&) = delete;
    GnomePointer& operator=(const GnomePointer&) = delete;

    void apply(const PointerApplied& s) override {
        if (s.speed >= 1 && s.speed <= 20)
            g_settings_set_double(settings_, "speed", LibinputSpeed(s.speed));
        g_settings_set_string(settings_, "accel-profile",
                              s.acceleration != 0 ? "adaptive" : "flat");
        if (s.doubleClickMs > 0) g_settings_set_int(settings_, "double-click", s.doubleClickMs);
        // Writes go to the settings daemon in the background; hand them over now.
        g_settings_sync();
    }

private:
    GSettings* settings_;
};

}  // namespace

std::unique_ptr<DesktopPointer> MakeGnomePointer() {
    // g_settings_new() aborts the process for a schema that is not there.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    if (!schema) return nullptr;
    const bool complete = g_settings_schema_has_key(schema, "speed") &&
                          g_settings_schema_has_key(schema, "accel-profile") &&
                          g_settings_schema_has_key(schema, "double-click");
    GSettings* settings = complete ? g_settings_new_full(schema, nullptr, nullptr) : nullptr;
    g_settings_schema_unref(schema);
    if (!settings) return nullptr;
    return std::make_unique<GnomePointer>(settings);
}

}  // namespace platform
