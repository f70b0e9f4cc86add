#pragma once

#include "platform/CurlTransfer.h"
#include "platform/HttpLimits.h"

#include <string>

// Downloads an http or https address into targetPath, synchronously, through the system's proxy,
// following redirects. The file appears only when the whole body has arrived: it is written to a
// temporary file beside the target that has no name until then (where the file system allows;
// else a hidden one, removed on failure), flushed to disk and renamed over the target (replacing
// an existing file or symbolic link, never writing through it). progress, when given, follows the
// body and may stop the download. Throws HttpError on any failure (another scheme, before any I/O;
// status 400 or more; time-out, also under the speed floor or past the deadline; body over
// limits.maxBodyBytes; stopped; file not writable), leaving the target as it was.
void downloadToFile(const std::string& url, const std::string& targetPath,
                    const HttpLimits& limits = kDownloadLimits,
                    const CurlTransfer::Progress& progress = {});
