/*
 * Runs a neural network over normalized strokes and turns its strongest output into a label with a
 * probability. OnCreate starts Load, which brings in the model and then the label map at the ends
 * of separate frames. Classify gives an empty answer until both are there, so callers may ask at
 * any time and need another way to decide. A failed load is logged rather than thrown, and leaves
 * the classifier in that same state.
 */
#include "recognition/MLPatternClassifier.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "recognition/GestureNormalizer.h"
#include "recognition/LabelMap.h"

namespace vantor {
namespace {

constexpr std::string_view LABEL_MAP_FILE = "ML/label_map.json";
constexpr int MIN_GPU_MEGABYTES = 3500;
constexpr std::size_t MIN_POINTS = 4;

InferenceBackend ChooseBackend() {
    const int ram = Service<IDevice>().MemoryMegabytes();
    if (ram < MIN_GPU_MEGABYTES) {
        Log::Info("[MLClassifier] Low RAM ({} MB) — using CPU backend", ram);
        return InferenceBackend::Cpu;
    }
    Log::Info("[MLClassifier] Adequate RAM ({} MB) — using GPU backend", ram);
    return InferenceBackend::GpuCompute;
}

/// The softmax probability of the largest logit.
float TopProbability(std::span<const float> logits, float largest) {
    // Subtracting the largest logit keeps each exponent at or below 0, so exp cannot overflow.
    // Logits 2, 1 and 0 give 1 + 0.37 + 0.14 = 1.50, hence a probability of about 0.67.
    float sum = 0;
    for (const float logit : logits) sum += std::exp(logit - largest);
    return 1 / sum;
}

}  // namespace

void MLPatternClassifier::Describe(Fields& fields) {
    fields("_modelAsset", _modelAsset).InRange("_confidenceThreshold", _confidenceThreshold, 0, 1);
}

Classification MLPatternClassifier::Classify(Stroke rawPoints) {
    if (!_ready || _indexToLabel.empty() || rawPoints.size() < MIN_POINTS || !IsFinite(rawPoints)) return {};

    const auto output = _worker->Run(GestureNormalizer::Normalize(rawPoints));
    if (output.size() < _indexToLabel.size()) return {};
    // Only as many outputs as there are labels compete, so the map's indices should run from 0
    // without gaps: in a map of four labels, one at index 7 can never win.
    const auto logits = output.first(_indexToLabel.size());
    const auto winner = std::ranges::max_element(logits);
    const float probability = TopProbability(logits, *winner);
    // A NaN would slip through the threshold test below, because comparing it with anything yields
    // false.
    if (std::isnan(probability)) return {};

    if (probability < _confidenceThreshold) {
        Log::Info("[MLClassifier] Below threshold ({}) — using heuristic", Format::Fixed(probability, 2));
        // The probability goes back without a label, so the caller can see how close the network
        // came.
        return {std::nullopt, probability};
    }

    Classification result{std::nullopt, probability};
    // Uses find because operator[] would add an empty label for an unknown class, and the map's
    // size decides how many outputs are read.
    const auto entry = _indexToLabel.find(static_cast<int>(winner - logits.begin()));
    if (entry != _indexToLabel.end()) result.label = entry->second;
    Log::Info("[MLClassifier] Predicted: {} ({})", result.label.value_or(""), Format::Fixed(probability, 2));
    return result;
}

void MLPatternClassifier::WarmUp() {
    if (!_worker) return;
    _worker->Run(GestureNormalizer::Samples{});
    // Set only after a full run on blank input has succeeded. If that run throws, LoadModel drops
    // the worker and Classify never reaches it.
    _ready = true;
    Log::Info("[MLClassifier] Warm-up complete — IsReady = true.");
}

void MLPatternClassifier::OnCreate() {
    // An object that does not become the instance loads no model.
    if (!BecomeInstance()) return;
    Object().KeepAcrossScenes();
    Start(Load());
}

Routine MLPatternClassifier::Load() {
    co_await EndOfFrame();
    LoadModel();
    co_await EndOfFrame();
    LoadLabelMap();
}

void MLPatternClassifier::LoadModel() {
    if (!_modelAsset) {
        Log::Error("[MLClassifier] No model asset assigned.");
        return;
    }
    try {
        // Creating the worker and warming it up share one try block, so a model that loads but
        // cannot run is treated as broken too.
        _worker = Service<IInferenceRuntime>().CreateWorker(*_modelAsset, ChooseBackend());
        Log::Info("[MLClassifier] Model loaded.");
        WarmUp();
    } catch (const std::exception& error) {
        _worker.reset();
        _modelBroken = true;
        Log::Error("[MLClassifier] Could not load {}: {}", _modelAsset->Path(), error.what());
    }
}

void MLPatternClassifier::LoadLabelMap() {
    const auto* file = Resources::Find<FileAsset>(LABEL_MAP_FILE);
    if (!file) {
        Log::Error("[MLClassifier] label_map.json not found in Resources/ML/");
        return;
    }
    try {
        // Parse finishes before the first label is stored, so a malformed file leaves the map
        // empty. Where two entries share an index, the later one wins.
        for (auto& [label, index] : LabelMapWrapper::Parse(file->Read()).entries) {
            _indexToLabel[index] = std::move(label);
        }
        Log::Info("[MLClassifier] Loaded {} labels.", _indexToLabel.size());
    } catch (const std::exception& error) {
        Log::Error("[MLClassifier] {} is malformed: {}", LABEL_MAP_FILE, error.what());
    }
}

}  // namespace vantor
