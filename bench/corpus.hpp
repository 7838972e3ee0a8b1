// bench/corpus.hpp: text as users meet it, for the benchmarks that scan text. Words of running
// English drawn by their rank (a Zipf law, as in real prose), so that letter frequencies are those
// of English and every letter occurs; sentences with capitals, commas and line ends. Cut into
// lines and short texts as lists, names and log lines are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace bench::corpus {

// In order of frequency in English prose, with enough of the rarer words that j, k, q, v, x and z
// occur. "tomb" is left out on purpose: the search patterns use it, so it occurs only where a
// benchmark plants it.
inline const std::vector<const char*>& Words() {
    static const std::vector<const char*> words = {
        "the",     "of",      "and",      "to",       "a",        "in",       "is",
        "it",      "you",     "that",     "he",       "was",      "for",      "on",
        "are",     "with",    "as",       "his",      "they",     "be",       "at",
        "one",     "have",    "this",     "from",     "or",       "had",      "by",
        "not",     "word",    "but",      "what",     "some",     "we",       "can",
        "out",     "other",   "were",     "all",      "there",    "when",     "up",
        "use",     "your",    "how",      "said",     "an",       "each",     "she",
        "which",   "do",      "their",    "time",     "if",       "will",     "way",
        "about",   "many",    "then",     "them",     "write",    "would",    "like",
        "so",      "these",   "her",      "long",     "make",     "thing",    "see",
        "him",     "two",     "has",      "look",     "more",     "day",      "could",
        "go",      "come",    "did",      "number",   "sound",    "no",       "most",
        "people",  "my",      "over",     "know",     "water",    "than",     "call",
        "first",   "who",     "may",      "down",     "side",     "been",     "now",
        "find",    "any",     "new",      "work",     "part",     "take",     "get",
        "place",   "made",    "live",     "where",    "after",    "back",     "little",
        "only",    "round",   "man",      "year",     "came",     "show",     "every",
        "good",    "me",      "give",     "our",      "under",    "name",     "very",
        "through", "just",    "form",     "sentence", "great",    "think",    "say",
        "help",    "low",     "line",     "differ",   "turn",     "cause",    "much",
        "mean",    "before",  "move",     "right",    "boy",      "old",      "too",
        "same",    "tell",    "does",     "set",      "three",    "want",     "air",
        "well",    "also",    "play",     "small",    "end",      "put",      "home",
        "read",    "hand",    "port",     "large",    "spell",    "add",      "even",
        "land",    "here",    "must",     "big",      "high",     "such",     "follow",
        "act",     "why",     "ask",      "men",      "change",   "went",     "light",
        "kind",    "off",     "need",     "house",    "picture",  "try",      "us",
        "again",   "animal",  "point",    "mother",   "world",    "near",     "build",
        "self",    "earth",   "father",   "head",     "stand",    "own",      "page",
        "should",  "country", "found",    "answer",   "school",   "grow",     "study",
        "still",   "learn",   "plant",    "cover",    "food",     "sun",      "four",
        "between", "state",   "keep",     "eye",      "never",    "last",     "let",
        "thought", "city",    "tree",     "cross",    "farm",     "hard",     "start",
        "might",   "story",   "saw",      "far",      "sea",      "draw",     "left",
        "late",    "run",     "while",    "press",    "close",    "night",    "real",
        "life",    "few",     "north",    "open",     "seem",     "together", "next",
        "white",   "children", "begin",   "got",      "walk",     "example",  "ease",
        "paper",   "group",   "always",   "music",    "those",    "both",     "mark",
        "often",   "letter",  "until",    "mile",     "river",    "car",      "feet",
        "care",    "second",  "book",     "carry",    "took",     "science",  "eat",
        "room",    "friend",  "began",    "idea",     "fish",     "mountain", "stop",
        "once",    "base",    "hear",     "horse",    "cut",      "sure",     "watch",
        "color",   "face",    "wood",     "main",     "enough",   "plain",    "girl",
        "usual",   "young",   "ready",    "above",    "ever",     "red",      "list",
        "though",  "feel",    "talk",     "bird",     "soon",     "body",     "dog",
        "family",  "direct",  "pose",     "leave",    "song",     "measure",  "door",
        "product", "black",   "short",    "numeral",  "class",    "wind",     "question",
        "happen",  "complete", "ship",    "area",     "half",     "rock",     "order",
        "fire",    "south",   "problem",  "piece",    "told",     "knew",     "pass",
        "since",   "top",     "whole",    "king",     "space",    "heard",    "best",
        "hour",    "better",  "true",     "during",   "hundred",  "five",     "remember",
        "step",    "early",   "hold",     "west",     "ground",   "interest", "reach",
        "fast",    "verb",    "sing",     "listen",   "six",      "table",    "travel",
        "less",    "morning", "ten",      "simple",   "several",  "vowel",    "toward",
        "war",     "lay",     "against",  "pattern",  "slow",     "center",   "love",
        "person",  "money",   "serve",    "appear",   "road",     "map",      "rain",
        "rule",    "govern",  "pull",     "cold",     "notice",   "voice",    "unit",
        "power",   "town",    "fine",     "certain",  "fly",      "fall",     "lead",
        "cry",     "dark",    "machine",  "note",     "wait",     "plan",     "figure",
        "star",    "box",     "noun",     "field",    "rest",     "correct",  "able",
        "pound",   "done",    "beauty",   "drive",    "stood",    "contain",  "front",
        "teach",   "week",    "final",    "gave",     "green",    "oh",       "quick",
        "develop", "ocean",   "warm",     "free",     "minute",   "strong",   "special",
        "mind",    "behind",  "clear",    "tail",     "produce",  "fact",     "street",
        "inch",    "multiply", "nothing", "course",   "stay",     "wheel",    "full",
        "force",   "blue",    "object",   "decide",   "surface",  "deep",     "moon",
        "island",  "foot",    "system",   "busy",     "test",     "record",   "boat",
        "common",  "gold",    "possible", "plane",    "instead",  "dry",      "wonder",
        "laugh",   "thousand", "ago",     "ran",      "check",    "game",     "shape",
        "equate",  "hot",     "miss",     "brought",  "heat",     "snow",     "tire",
        "bring",   "yes",     "distant",  "fill",     "east",     "paint",    "language",
        "among",   "ancient", "size",     "quite",    "zone",     "lazy",     "jump",
        "major",   "object",  "judge",    "extra",    "fix",      "quiet",    "puzzle",
        "zero",    "joke",    "exact",    "equal",    "quarter",  "jacket",   "prize",
    };
    return words;
}

// English-like prose of exactly bytes bytes (no zero in it).
inline std::string Prose(size_t bytes, uint32_t seed) {
    const auto& words = Words();
    std::vector<double> weights(words.size());
    for (size_t rank = 0; rank < words.size(); ++rank) weights[rank] = 1.0 / double(rank + 2);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    std::mt19937 random(seed);
    std::string text;
    text.reserve(bytes + 32);
    bool capital = true;
    while (text.size() < bytes) {
        const size_t at = text.size();
        text += words[pick(random)];
        if (capital) text[at] = static_cast<char>(text[at] - 32);
        const unsigned r = random() % 24;
        capital = r < 2;
        text += r == 0 ? ". " : r == 1 ? ".\n" : r == 2 ? ", " : " ";
    }
    text.resize(bytes);
    return text;
}

// count pieces of prose of min to max bytes each, cut at word starts where one is near, as lines
// of a log, entries of a list or names are.
inline std::vector<std::string> Pieces(size_t count, size_t min, size_t max, uint32_t seed) {
    // Room for the blanks skipped between pieces too, so that the last piece is as long as asked.
    const std::string prose = Prose(count * (max + 8) + max, seed);
    std::mt19937 random(seed + 1);
    std::uniform_int_distribution<size_t> length(min, max);
    std::vector<std::string> pieces;
    pieces.reserve(count);
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        pieces.push_back(prose.substr(at, length(random)));
        at += pieces.back().size();
        while (prose[at] == ' ') ++at;  // the next piece starts with a word
    }
    return pieces;
}

}  // namespace bench::corpus
