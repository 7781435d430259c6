// The commands that make heavy data: a long home screen, a busy stage, a large catalogue and a long script.
#include "app/data/MasterDao.h"
#include "bench/Meter.h"
#include "engine/model/Loader.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/io/Files.h"
#include "tools/drive/Journey.h"

namespace {

using Arguments = Journey::Arguments;
using namespace ScriptEngine;

// Timed runs for each size; each run reports its own pair of figures.
constexpr int kRuns = 5;

/// Repeats the sample's blocks, but for those that show the reader's own lists and so may be empty.
void LayOutHome(Journey& journey, Arguments words) {
    std::vector<Json> models = Json::Load(Paths::Share() / "catalogue/home.json")["blocks"].Items();
    // At least one block must remain, since the loop below takes a remainder by their number.
    std::erase_if(models, [](const Json& block) { return !block.Has("stories") && !block.Has("titles"); });
    std::vector<std::string> blocks;
    for (int id = 1; id <= Text::ParseInt(words[0].text); ++id) {
        // The models are used in turn, starting from the second because ids start at 1: with three
        // models, ids 1, 2, 3 and 4 take models 1, 2, 0 and 1. Each copy gets its own id, so that
        // no two blocks share one.
        blocks.push_back(Json(models[id % models.size()]).Set("id", id).Dump());
    }
    journey.GetService().Command("set homeBlocks [" + Text::Join(blocks, ",") + "]");
}

/// Serves the sample's content, with two characters put into every rainy step of one package.
void CastRain(Journey& journey, Arguments words) {
    const std::filesystem::path content = journey.OwnShare() / "content";
    // Copied first, so that the shared sample stays as it is. Without an overwrite option the copy
    // throws if a file is already there, so this works once for a given share.
    std::filesystem::copy(Paths::Share() / "content", content, std::filesystem::copy_options::recursive);
    // Left without its closing tag: it serves as the mark before which the characters are
    // inserted, which puts them into the same step as the rain.
    const std::string rain = "<TEXT_EFFECT_01>rain.png";
    const std::string cast =
        Format("<TEXT_CHARIMGL>{0}</TEXT_CHARIMGL><TEXT_CHARIMGR>{1}</TEXT_CHARIMGR>", words[1].text, words[2].text);

    const std::string package = Files::Read(content / words[0].text);
    PackageReader reader(package);
    PackageWriter writer;
    // The source's header goes in before any entry. The entries then follow in their old order,
    // and only the index has its text changed.
    writer.PushHeader(reader.CheckHeader());
    while (!reader.IsEnd()) {
        const PackageEntry entry = reader.Take().value();
        writer.Push(entry.Name,
                    entry.Name == Loader::INDEX_XML ? Text::Replace(entry.Data, rain, cast + rain) : entry.Data);
    }
    Files::Write(content / words[0].text, writer.Bytes);
}

// Ids run on from 100000, so three stories give 100000 to 100002. Each id is both the row's key,
// as text, and its `gsid`.
std::string MasterReply(int stories) {
    Json rows = Json::Object();
    for (int id = 100'000; id < 100'000 + stories; ++id) {
        Json row{{"gsid", id},
                 {"img", Format("cover_{0}.jpg", id)},
                 {"name", Format("The Lantern Keeper, book {0}", id)},
                 {"detail", "An hour before the festival, the last light in town goes out, and a stranger knocks."},
                 {"ra", 4.5}};
        for (const char* key :
             {"geid",   "st",     "tid",    "cid",  "dlgrid", "epn", "sbepn",  "fcid",  "rc",      "nflag",
              "asfflg", "plsflg", "nseflg", "sort", "bepn",   "num", "excflg", "eiflg", "eacfflg", "hwdr"}) {
            row.Set(key, 1);
        }
        rows.Set(std::to_string(id), std::move(row));
    }
    return R"({"common_master_data":{"m_gstory":)" + rows.Dump() + "}}";
}

double TimeMaster(const std::string& reply) {
    // Emptied before the clock starts, so that every run fills the catalogue from nothing and
    // clearing the last run's rows is not timed.
    MasterDao::mGstoryDao = {};
    const double start = Meter::ThreadMilliseconds();
    // Parsing the text is part of the measured time. A true result means that the reply was
    // refused.
    if (MasterDao::CheckCommonMasterData(Json::Parse(reply))) throw std::runtime_error("the reply was refused");
    return Meter::ThreadMilliseconds() - start;
}

std::string ScriptPackage(int steps) {
    std::string xml = "<GAME><SCENARIOS><SCENARIO><SCENARIO_ID>1</SCENARIO_ID><TEXTS>";
    for (int step = 1; step <= steps; ++step) {
        // The whole division changes the background every 50 steps, while the remainder goes
        // through five character pictures: step 120 shows `street_2.jpg` and `rowan_0.png`.
        xml += Format(
            "<TEXT><TEXT_NO>{0}</TEXT_NO><TEXT_BACKIMG>street_{1}.jpg</TEXT_BACKIMG>"
            "<TEXT_CHARIMGL>rowan_{2}.png</TEXT_CHARIMGL><TEXT_VOICE>lanterns.mp3</TEXT_VOICE>"
            "<TEXT_TEXT>[0]I got as far as this street and could not go on. I sat on that step.</TEXT_TEXT></TEXT>",
            step, step / 50, step % 5);
    }
    PackageWriter writer;
    writer.PushHeader(Loader::HEADER_XML);
    writer.Push(Loader::INDEX_XML, xml + "</TEXTS></SCENARIO></SCENARIOS></GAME>");
    return writer.Bytes;
}

double TimeScript(const std::string& package) {
    const double start = Meter::ThreadMilliseconds();
    // A new loader for each run, so none carries over what an earlier one held. The story lives
    // until the time has been taken, so freeing it is not counted.
    const auto story = Loader().TryLoad(package);
    if (!story) throw std::runtime_error("the package was refused");
    return Meter::ThreadMilliseconds() - start;
}

/// Takes a size and two keys: for the time at that size, and for that time over the time at a tenth of it.
template <std::string (*kMake)(int), double (*kTime)(const std::string&)>
void TimeGrowth(Journey&, Arguments words) {
    // Should be at least 10: below that the tenth rounds down to 0, and the small sample has no
    // rows or steps.
    const int size = Text::ParseInt(words[0].text);
    // Both samples are made once, ahead of the runs, so that building them is never timed.
    const std::string small = kMake(size / 10);
    const std::string large = kMake(size);
    for (int run = 0; run < kRuns; ++run) {
        // The two sizes are timed one after the other in each run, so that the ratio compares
        // neighbouring measurements. About 10 means that time grows in step with size; near 100 it
        // would grow with the square.
        const double smallTime = kTime(small);
        const double largeTime = kTime(large);
        Meter::Report(words[1].text, largeTime);
        Meter::Report(words[2].text, largeTime / smallTime);
    }
}

// The numbers are the fewest and the most words a command takes. The handlers index their words
// without checking, so the counts must match what they read.
const Journey::Command commands[] = {
    {"lay-out-home", 1, 1, LayOutHome},
    {"cast-rain", 3, 3, CastRain},
    {"time-master", 3, 3, TimeGrowth<MasterReply, TimeMaster>},
    {"time-script", 3, 3, TimeGrowth<ScriptPackage, TimeScript>},
};

}  // namespace
