#pragma once

#include "playtest/session.h"

#include <deque>
#include <functional>
#include <map>

namespace dravelund::playtest {

class Script;

// Why something is not so; nothing when it is.
using Objection = std::optional<std::string>;

// The words of the script language. Each family of them is added by one function below.
struct Vocabulary {
    // A step throws to fail. Its node is what follows its name.
    using Step = std::function<void(Script&, const Node&)>;
    // For `expect` and `wait`. It must not run frames.
    using Condition = std::function<Objection(Session&, const Node&)>;

    std::map<std::string, Step> Steps;
    // These may come before the launch, and do not cause it.
    std::map<std::string, Step> SetupSteps;
    std::map<std::string, Condition> Conditions;
};

void AddBasicWords(Vocabulary& words);
void AddInterfaceWords(Vocabulary& words);
void AddFieldWords(Vocabulary& words);
void AddShellWords(Vocabulary& words);
void AddPublisherWords(Vocabulary& words);
void AddEndingWords(Vocabulary& words);
void AddOfferWords(Vocabulary& words);
void AddMenuWords(Vocabulary& words);
void AddMonkeyWords(Vocabulary& words);

// Reads script files, which must stay read while their nodes are used.
class ScriptFiles {
public:
    const Node& Read(const std::filesystem::path& path);
    // A path written in a script, which counts from that script's folder.
    static std::filesystem::path PathOf(const Node& node);

private:
    std::deque<Source> _sources;
    std::deque<Node> _documents;
};

// Plays steps in a session. A failure is an Error that names the step's file and line.
class Script {
public:
    Script(Session& session, ScriptFiles& files);

    void Play(const Node& steps);
    // A file's steps; with `{file, with: {NAME: VALUE}}`, its steps with each `$NAME` written as the value.
    void Include(const Node& step);

    // `conditions` is a map of them, all of which must hold.
    Objection Judge(const Node& conditions);
    // Runs frames until there is no objection, and fails with the last one.
    void Await(const std::function<Objection()>& judge, double limitInSeconds);

    Session& Game;

private:
    void PlayStep(const Node& step);

    ScriptFiles& _files;
    Vocabulary _words;
    int _depth = 0;
};

} // namespace dravelund::playtest
