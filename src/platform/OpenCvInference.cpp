/*
 * Runs an ONNX network from memory. The factory quiets OpenCV, then reads the model's bytes into a
 * worker, which owns the network and its two matrices. Each run copies the input into one matrix
 * and returns a view of the other, so a result must be used before that worker runs again or is
 * destroyed.
 */
#include "platform/OpenCvInference.h"

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/dnn/dnn.hpp>

#include <algorithm>
#include <stdexcept>

namespace vantor {
namespace {

class OpenCvWorker final : public IInferenceWorker {
public:
    OpenCvWorker(const std::string& onnx, InferenceBackend backend)
        : _net(cv::dnn::readNetFromONNX(onnx.data(), onnx.size())) {
        if (_net.empty()) throw std::runtime_error("the file holds no network");
        _net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        _net.setPreferableTarget(backend == InferenceBackend::Cpu ? cv::dnn::DNN_TARGET_CPU
                                                                  : cv::dnn::DNN_TARGET_OPENCL);
        // Just the last layer's result is asked for, so a network with several outputs yields one.
        _outputName = _net.getLayerNames().back();
    }

    std::span<const float> Run(std::span<const float> input) override {
        // A row of 12 floats arrives as a 1 x 12 matrix; runs of equal length reuse its memory.
        _input.create(1, static_cast<int>(input.size()), CV_32F);
        std::ranges::copy(input, _input.ptr<float>());
        _net.setInput(_input);
        _output = _net.forward(_outputName);
        if (_output.type() != CV_32F) return {};
        return {_output.ptr<float>(), _output.total()};
    }

private:
    cv::dnn::Net _net;
    std::string _outputName;
    cv::Mat _input;
    cv::Mat _output;
};

}  // namespace

std::unique_ptr<IInferenceWorker> OpenCvInference::CreateWorker(const ModelAsset& model, InferenceBackend backend) {
    // Failures arrive as exceptions; OpenCV's own log would only repeat them on standard output.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    // Waking a thread pool takes longer than running a network of this game's size.
    cv::setNumThreads(0);
    return std::make_unique<OpenCvWorker>(model.Read(), backend);
}

}  // namespace vantor
