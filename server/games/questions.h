#pragma once

#include "server/core/router.h"

namespace server {

// Deals the trivia questions.
void AddQuestions(Router& router);

}  // namespace server
