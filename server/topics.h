#pragma once

namespace server {

class Router;

void AddAllTopics(Router& router);

}  // namespace server
