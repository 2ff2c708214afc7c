/*
 * Reads a YAML file of sounds into recipes, and fails on keys it does not know. The tables tie
 * most keys to a member and its bounds; ReadLayer and ReadRecipe look keys up there. ReadRecipes
 * collects the results in order, and hands those already read to ReadRecipe, because a sound can
 * build on one above it.
 */
#include "cook/audio/recipe.h"

#include "cook/files.h"
#include "cook/yaml.h"

#include <yaml-cpp/yaml.h>

#include <map>

namespace dravelund::cook {
namespace {

// Where a key's value goes and the bounds it is read with, so that one more plain number needs
// only a line in a table.
template <class Owner, class Value>
struct Field {
    Value Owner::* Member;
    double Lowest, Highest;
};

// A loop starts at 0.05, as a Loop of 0 stands for a sound that plays once.
const std::map<std::string, Field<Recipe, double>> RecipeNumbers = {
    {"level", {&Recipe::Decibels, -40, 6}},
    {"room", {&Recipe::Room, 0, 1}},
    {"transpose", {&Recipe::Transpose, -48, 48}},
    {"loop", {&Recipe::Loop, 0.05, 30}},
};

// The synthesiser divides by the length and by the resonance, so their lowest values must stay
// above zero.
const std::map<std::string, Field<Layer, double>> LayerNumbers = {
    {"at", {&Layer::At, 0, 30}},           {"length", {&Layer::Length, 0.002, 30}},
    {"gain", {&Layer::Decibels, -60, 24}}, {"attack", {&Layer::Attack, 0, 30}},
    {"decay", {&Layer::Decay, 0, 20}},     {"resonance", {&Layer::Resonance, 0.3, 40}},
    {"drive", {&Layer::Drive, 0, 50}},     {"every", {&Layer::Every, 0, 10}},
};

// Frequencies must stay above zero too, because Sweep divides one by another.
const std::map<std::string, Field<Layer, std::vector<double>>> LayerLists = {
    {"pitch", {&Layer::Pitch, 1, 20000}},
    {"lowpass", {&Layer::Lowpass, 10, 20000}},
    {"highpass", {&Layer::Highpass, 10, 20000}},
    {"bandpass", {&Layer::Bandpass, 10, 20000}},
    {"envelope", {&Layer::Envelope, 0, 1}},
    {"notes", {&Layer::Notes, -48, 48}},
    {"vibrato", {&Layer::Vibrato, 0, 1000}},
    {"tremolo", {&Layer::Tremolo, 0, 1000}},
    {"fm", {&Layer::Fm, 0, 100}},
};

Wave ReadWave(const YAML::Node& node) {
    // Must keep the order of Wave, since the position is cast to it: "square" is at 3, which is
    // Wave::Square.
    constexpr std::string_view Names[] = {"sine", "triangle", "saw", "square", "noise", "rumble", "crackle"};
    const auto found = std::ranges::find(Names, node.Scalar());
    if (found == std::end(Names))
        FailAt(node, fmt::format("wave '{}' is not one of {}", node.Scalar(), fmt::join(Names, ", ")));
    return static_cast<Wave>(found - Names);
}

Layer ReadLayer(const YAML::Node& node) {
    Layer layer;
    ForEachEntry(node, [&](const std::string& key, const YAML::Node& value) {
        if (key == "wave")
            layer.Shape = ReadWave(value);
        else if (const auto number = LayerNumbers.find(key); number != LayerNumbers.end())
            layer.*number->second.Member = NumberIn(value, number->second.Lowest, number->second.Highest);
        else if (const auto list = LayerLists.find(key); list != LayerLists.end())
            layer.*list->second.Member = NumbersIn(value, list->second.Lowest, list->second.Highest);
        else
            FailAt(value, fmt::format("a layer has no '{}'", key));
    });
    // A key that is left out keeps its two zeros and passes. The synthesiser takes both values by
    // index without looking at the size.
    if (layer.Vibrato.size() != 2 || layer.Tremolo.size() != 2 || layer.Fm.size() != 2)
        FailAt(node, "vibrato, tremolo and fm take [rate, depth]");
    return layer;
}

Recipe ReadRecipe(const YAML::Node& node, const std::vector<Recipe>& earlier) {
    Recipe recipe;
    if (node.IsMap() && node["like"]) {
        const auto model = std::ranges::find(earlier, node["like"].Scalar(), &Recipe::Name);
        if (model == earlier.end()) FailAt(node, fmt::format("no sound above is called '{}'", node["like"].Scalar()));
        // This brings the model's layers and Source along. The entries below replace its numbers,
        // but add to its layers.
        recipe = *model;
    }
    // The model's YAML comes before the sound's own, so that a change to the model also changes
    // the cache key of whatever builds on it.
    recipe.Source += YAML::Dump(node) + "\n---\n";
    ForEachEntry(node, [&](const std::string& key, const YAML::Node& value) {
        if (key == "layers" && value.IsSequence())
            for (const YAML::Node& layer : value)
                recipe.Layers.push_back(ReadLayer(layer));
        else if (const auto number = RecipeNumbers.find(key); number != RecipeNumbers.end())
            recipe.*number->second.Member = NumberIn(value, number->second.Lowest, number->second.Highest);
        else if (key != "like")
            FailAt(value, fmt::format("'{}' is not level, room, transpose, loop, like or a list of layers", key));
    });
    return recipe;
}

} // namespace

std::vector<Recipe> ReadRecipes(const std::string& yaml) {
    std::vector<Recipe> recipes;
    ForEachEntry(YAML::Load(yaml), [&](const std::string& name, const YAML::Node& node) {
        CheckName(name);
        recipes.push_back(Within(name, [&] { return ReadRecipe(node, recipes); }));
        // Set last, because a recipe made with `like` comes back with its model's name.
        recipes.back().Name = name;
    });
    return recipes;
}

} // namespace dravelund::cook
