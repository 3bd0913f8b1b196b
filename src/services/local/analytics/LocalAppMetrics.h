/*
 * Declares the metrics service that only records its calls. None of its methods takes a callback,
 * so it builds on the plain LocalService and not the threaded one.
 */
#pragma once

#include "services/AppMetrics.h"
#include "services/local/LocalService.h"

namespace vantor {

class LocalAppMetrics final : public IAppMetrics, public LocalService {
public:
    explicit LocalAppMetrics(LocalBackend& backend) : LocalService(backend, "AppMetrics") {}

    /// The key stays out of the journal.
    void Activate(const AppMetricsSettings& settings) override;
    // Empty `json` means an event without a payload.
    void ReportEvent(std::string_view name, std::string_view json) override;
    void ReportAdRevenue(const MetricsAdRevenue& revenue) override;
    void ReportExternalAttribution(const InstallAttribution& attribution) override;
    void ReportUnhandledException(const std::exception& exception) override;
};

}  // namespace vantor
