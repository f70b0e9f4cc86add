#pragma once

#include "platform/HttpLimits.h"

#include <string>

// Downloads an http or https address into targetPath, synchronously, through the system's proxy,
// following redirects. The file appears only when the whole body has arrived: it is written to a
// temporary file beside the target, flushed to disk and renamed over the target (replacing an
// existing file or symbolic link, never writing through it). Throws HttpError on any failure
// (another scheme, before any I/O; status 400 or more; time-out, also under the speed floor or
// past the deadline; body over limits.maxBodyBytes; file not writable), leaving the target as it
// was.
void downloadToFile(const std::string& url, const std::string& targetPath,
                    const HttpLimits& limits = kDownloadLimits);
