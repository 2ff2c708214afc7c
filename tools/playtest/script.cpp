/*
 * Plays a script's steps against a session. Play takes the steps in order and PlayStep finds each
 * one's word in the vocabulary, which the constructor fills; Include plays another file's steps by
 * calling Play again. Judge checks a map of conditions, and Await repeats such a check between
 * frames until it holds or time runs out. Failures are thrown as errors, and Play adds the step's
 * place where the message lacks it.
 */
#include "playtest/script.h"

#include "platform/files.h"
#include "playtest/publisher.h"

namespace dravelund::playtest {
namespace {

// Sixteen includes may be open inside one another; the seventeenth fails.
constexpr int DeepestInclude = 16;

// Already names its step, so the steps around it leave it as it is.
struct StepFailure : Error {
    using Error::Error;
};

} // namespace

const Node& ScriptFiles::Read(const std::filesystem::path& path) {
    const std::optional<std::string> text = platform::ReadFile(path);
    if (!text) throw Error("there is no script {0}", path);
    const std::string name = std::filesystem::path(path).replace_extension().lexically_normal();
    // Both lists are deques because adding at the end of a deque leaves references to earlier
    // elements valid, and nodes in use refer to both their document and their source. The name is
    // kept without its extension, and Play adds `.yaml:` back when it looks for a place in a
    // message.
    return _documents.emplace_back(ParseYaml(*text, _sources.emplace_back(name, name)));
}

std::filesystem::path ScriptFiles::PathOf(const Node& node) {
    // With `common/start.yaml` written in the script `runs/first`, this gives
    // `runs/common/start.yaml`.
    return std::filesystem::path(node.From->File).parent_path() / node.AsText();
}

Script::Script(Session& session, ScriptFiles& files) : Game(session), _files(files) {
    AddBasicWords(_words);
    AddInterfaceWords(_words);
    AddFieldWords(_words);
    AddShellWords(_words);
    AddPublisherWords(_words);
    AddEndingWords(_words);
    AddOfferWords(_words);
    AddMenuWords(_words);
    AddMonkeyWords(_words);
}

void Script::Play(const Node& steps) {
    for (const Node& item : steps.AsList()) {
        if (!item.IsScalar() && (!item.IsMap() || item.Items.size() != 1)) item.Fail("write a step as `- name: value`");
        // A bare `- name` becomes a step with that key and no value; `- name: value` is already
        // the single item of its map.
        const Node step =
            item.IsScalar() ? Node{.Key = item.Text, .From = item.From, .Line = item.Line} : item.Items[0];
        try {
            PlayStep(step);
        } catch (const StepFailure&) {
            throw;
        } catch (const std::exception& error) {
            // Messages that already begin with this step's file keep the place they name, which
            // may be a line deeper inside the step.
            const bool hasPlace = std::string_view(error.what()).starts_with(step.From->File + ".yaml:");
            throw StepFailure("{0}{1}", hasPlace ? "" : step.Place() + ": ", error.what());
        }
    }
}

namespace {

// The search goes on after the inserted value, so a value that contains its own `$name` does not
// loop for ever. With `hero: orphan`, `heroes/$hero/hero` becomes `heroes/orphan/hero`.
void Fill(std::string& text, const Node& with) {
    for (const Node& value : with.Items)
        for (std::size_t at = 0; (at = text.find("$" + value.Key, at)) != std::string::npos;
             at += value.AsText().size())
            text.replace(at, value.Key.size() + 1, value.AsText());
}

// Writes each `$name` of the steps' keys and texts as the value that `with` gives it.
void Fill(Node& node, const Node& with) {
    Fill(node.Key, with);
    if (node.IsScalar()) Fill(node.Text, with);
    for (Node& item : node.Items)
        Fill(item, with);
}

} // namespace

void Script::Include(const Node& step) {
    if (++_depth > DeepestInclude) step.Fail("scripts include each other without end");
    const Node* file = step.IsMap() ? step.Find("file") : &step;
    if (!file) step.Fail("name the file to include");
    const Node& path = *file;
    const Node* steps = _files.Read(ScriptFiles::PathOf(path)).Find("steps");
    if (!steps) path.Fail("{0} has no steps", path.Text);
    if (const Node* with = step.IsMap() ? step.Find("with") : nullptr) {
        // Filled in on a copy, since Fill rewrites nodes in place and the document that was read
        // is to stay as written.
        Node filled = *steps;
        Fill(filled, *with);
        Play(filled);
    } else {
        Play(*steps);
    }
    --_depth;
}

Objection Script::Judge(const Node& conditions) {
    if (conditions.AsMap().empty()) conditions.Fail("name a condition");
    for (const Node& condition : conditions.Items) {
        if (condition.Key == "not") {
            // The inner map holds only if all its conditions do, so `not` with two conditions
            // objects when both are so and passes when either is not. A recorded value that is
            // still missing counts as not so, and passes too.
            if (!Judge(condition)) return Format("{0} is so, and should not be", WriteJson(condition));
            continue;
        }
        const auto judge = _words.Conditions.find(condition.Key);
        if (judge == _words.Conditions.end()) condition.Fail("there is no such condition");
        // A copy, so the script keeps the reference to the recorded value and the next try reads
        // it again.
        Node filled = condition;
        if (Objection missing = FillRecordedValues(Game.Options().DataFolder, filled)) return missing;
        if (Objection objection = judge->second(Game, filled)) return objection;
    }
    return std::nullopt;
}

void Script::Await(const std::function<Objection()>& judge, double limitInSeconds) {
    const double end = Game.Clock().Seconds() + limitInSeconds;
    // Judged before the first frame, so what already holds costs no time, and once more when the
    // limit is reached. The limit is in seconds of the session's virtual clock.
    while (const Objection objection = judge()) {
        if (Game.Clock().Seconds() >= end) throw Error("after {0} s, {1}", limitInSeconds, *objection);
        // RunFrames does nothing once the game has quit, so without this check the wait could not
        // move on.
        if (!Game.IsRunning()) throw Error("the game has quit, and {0}", *objection);
        Game.RunFrames();
    }
}

void Script::PlayStep(const Node& step) {
    // Setup steps return before EnsureRunning, which is what lets them prepare the data folder
    // ahead of the launch.
    if (const auto setup = _words.SetupSteps.find(step.Key); setup != _words.SetupSteps.end())
        return setup->second(*this, step);
    const auto found = _words.Steps.find(step.Key);
    if (found == _words.Steps.end()) step.Fail("there is no such step");
    Game.EnsureRunning();
    found->second(*this, step);
    // Catches errors that the step logged outside a frame, which RunFrames has not checked.
    Game.RequireNoErrors();
}

} // namespace dravelund::playtest
