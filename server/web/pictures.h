#pragma once

#include <string>

#include "server/core/router.h"

namespace server {

// A picture is a brand's emblem (art/emblems/) set in a frame (art/frames/) that takes the brand's name and colours.

// Raise it when the art changes, or clients keep their cached copies.
constexpr int PICTURE_VERSION = 1;

// Its row of data/pictures.json. Refuses an unknown name.
const Json& Brand(Context& context, const std::string& name);
std::string PictureUrl(const Context& context, const std::string& frame, const std::string& brand);
// As a PNG in Base64.
std::string InlineLogo(Context& context, const std::string& brand);

void AddPictures(Router& router);

}  // namespace server
