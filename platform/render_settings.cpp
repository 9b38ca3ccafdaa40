/*
 * Looks up the current runtime's settings, so a runtime must exist.
 */
#include "platform/render_settings.h"

#include "platform/runtime.h"

namespace engine::RenderSettings {

RenderSettingsState& Current() {
    return Runtime::Current().renderSettings();
}

}  // namespace engine::RenderSettings
