#include "engine/Host.h"

namespace ScriptEngine {
namespace {

std::unique_ptr<Host> installed;

}  // namespace

Host& Host::Instance() {
    if (!installed) installed = std::make_unique<Host>();
    return *installed;
}

void Host::Install(std::unique_ptr<Host> host) {
    installed = std::move(host);
}

}  // namespace ScriptEngine
