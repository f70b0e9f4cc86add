#pragma once

#include "platform/CompiledIcon.h"

// The tray's two drawings (resources/bandeja_normal.svg, bandeja_pendente.svg) in every size a
// tray asks for, rendered when the program is built.
extern const std::span<const CompiledPicture> bandejaNormal;
extern const std::span<const CompiledPicture> bandejaPendente;
