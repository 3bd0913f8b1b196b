"""The classifier: trains a multilayer perceptron and writes it as an ONNX graph."""

import warnings

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper
from sklearn.exceptions import ConvergenceWarning
from sklearn.neural_network import MLPClassifier

from geometry import SAMPLE_COUNT

HIDDEN_LAYERS = (192, 128, 64)
SCHEDULE = ((2e-3, 6), (7e-4, 5), (2e-4, 3), (4e-5, 2))  # (learning rate, epochs)
STEP_GAIN = 8.0
NEGLIGIBLE_WEIGHT = 1e-7  # flushed to zero, as denormal products are slow
MIN_PROBABILITY = 1e-12  # keeps the logarithm finite
OPSET = 11


def _feature_matrix():
    """Maps an input to what the network learns from: centred positions and the steps between them, in x and y.

    Hooks and waves barely show in positions, and z only tells how the camera was tilted. Being linear, the map
    folds into the first layer and costs the game nothing.
    """
    identity = np.eye(SAMPLE_COUNT)
    along_stroke = np.hstack((2 * (identity - 1 / SAMPLE_COUNT), STEP_GAIN * np.diff(identity, axis=1)))
    return np.kron(along_stroke, np.eye(3, 2)).astype(np.float32)


class Network:
    """Dense layers with a ReLU between them, a softmax, and the sharing-out of the last class.

    The last class is "no pattern". Its probability is split evenly among the others, so that a scribble leaves
    every label under the game's threshold.
    """

    def __init__(self, layers):
        self._layers = layers
        labels = len(layers[-1][1]) - 1
        sharing = np.vstack((np.eye(labels), np.full(labels, 1 / labels)))
        self._sharing = (sharing.astype(np.float32), np.full(labels, MIN_PROBABILITY, np.float32))

    @classmethod
    def train(cls, inputs, targets, seed):
        matrix = _feature_matrix()
        features = inputs @ matrix
        model = MLPClassifier(
            HIDDEN_LAYERS, alpha=3e-3, batch_size=512, warm_start=True, random_state=np.random.RandomState(seed)
        )
        for rate, epochs in SCHEDULE:
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", ConvergenceWarning)
                model.set_params(learning_rate_init=rate, max_iter=epochs).fit(features, targets)
            print(f"{epochs} epochs at {rate:g}: loss {model.loss_:.4f}", flush=True)
            for weights in model.coefs_:
                weights[np.abs(weights) < NEGLIGIBLE_WEIGHT] = 0
        return cls(list(zip([matrix @ model.coefs_[0], *model.coefs_[1:]], model.intercepts_)))

    def probabilities(self, inputs):
        """What the game gets from a softmax over the graph's output: one row for each input."""
        values = inputs
        for weights, biases in self._layers[:-1]:
            values = np.maximum(values @ weights + biases, 0)
        logits = values @ self._layers[-1][0] + self._layers[-1][1]
        odds = np.exp(logits - logits.max(axis=1, keepdims=True))
        return odds / odds.sum(axis=1, keepdims=True) @ self._sharing[0] + self._sharing[1]

    def save(self, path):
        layers = [*self._layers, self._sharing]
        activations = ["Relu"] * (len(layers) - 2) + ["Softmax", "Log"]
        nodes, constants, source = [], [], "stroke"
        for index, ((weights, biases), activation) in enumerate(zip(layers, activations)):
            names = [f"weights{index}", f"biases{index}"]
            constants += map(numpy_helper.from_array, (weights.T, biases), names)
            result = "scores" if index == len(layers) - 1 else f"layer{index}"
            nodes.append(helper.make_node("Gemm", [source, *names], [f"dense{index}"], transB=1))
            nodes.append(helper.make_node(activation, [f"dense{index}"], [result]))
            source = result
        graph = helper.make_graph(
            nodes,
            "stroke_classifier",
            [helper.make_tensor_value_info("stroke", TensorProto.FLOAT, (1, 3 * SAMPLE_COUNT))],
            [helper.make_tensor_value_info("scores", TensorProto.FLOAT, (1, len(self._sharing[1])))],
            constants,
        )
        model = helper.make_model(graph, producer_name="vantor", opset_imports=[helper.make_opsetid("", OPSET)])
        onnx.checker.check_model(model, full_check=True)
        onnx.save(model, str(path))
