// What the machine's other programs do with what the app hands them: `opener works` or `opener fails` for the
// browser and the mail program, and `store answers` or `store fails` for the store's price list.
#include "platform/host/Desktop.h"
#include "platform/host/PhoneServices.h"
#include "tools/drive/Journey.h"

namespace {

void Opener(Journey&, Journey::Arguments words) {
    if (!words[0].Is("works") && !words[0].Is("fails")) throw std::runtime_error("say works or fails");
    Desktop::SetOpenerWorks(words[0].Is("works"));
}

void Store(Journey&, Journey::Arguments words) {
    if (!words[0].Is("answers") && !words[0].Is("fails")) throw std::runtime_error("say answers or fails");
    StorePrices::SetAnswering(words[0].Is("answers"));
}

const Journey::Command commands[] = {{"opener", 1, 1, Opener}, {"store", 1, 1, Store}};

}  // namespace
