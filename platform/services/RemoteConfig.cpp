/*
 * Keeps the newest fetch, the newest successful one and the activated one as shared jobs, and
 * hands out tasks that poll them. FetchAsync picks between joining a running fetch, cached values,
 * a refusal and a new worker. NoteSuccess promotes a finished job, and Activate then copies its
 * values to where GetValue reads them, so fetched values stay unseen until Activate is called.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>

#include "platform/services/RemoteFetch.h"

namespace {
// The limit of a fetch whose settings give none.
constexpr std::chrono::milliseconds BuiltInFetchLimit{10000};

std::unique_ptr<RemoteConfig>& Installed() {
    static std::unique_ptr<RemoteConfig> config;
    return config;
}
}  // namespace

bool FetchTask::IsCompleted() const {
    return !job_ || job_->Poll();
}

bool FetchTask::IsSucceeded() const {
    // IsCompleted comes before the lock because Poll takes the same non-recursive mutex.
    if (!IsCompleted() || !job_) return false;
    std::lock_guard lock(job_->mutex);
    return job_->succeeded;
}

bool FetchTask::IsFaulted() const {
    return IsCompleted() && !IsSucceeded();
}

std::string FetchTask::Error() const {
    if (!job_) return "no fetch was started";
    if (!IsCompleted()) return "";
    std::lock_guard lock(job_->mutex);
    return job_->error;
}

void FetchTask::WaitFor(std::chrono::milliseconds limit) const {
    if (job_) job_->WaitFor(limit);
}

std::chrono::steady_clock::duration FetchTask::Running() const {
    return job_ ? job_->Running() : std::chrono::steady_clock::duration::zero();
}

RemoteConfig& RemoteConfig::DefaultInstance() {
    auto& config = Installed();
    if (!config) config = std::make_unique<RemoteConfig>();
    return *config;
}

std::unique_ptr<RemoteConfig> RemoteConfig::Install(std::unique_ptr<RemoteConfig> config) {
    std::swap(Installed(), config);
    return config;
}

RemoteConfig::RemoteConfig(std::string serverUrl, std::string caCertificateFile)
    : serverUrl_(std::move(serverUrl)), caCertificateFile_(std::move(caCertificateFile)) {}

RemoteConfig::~RemoteConfig() {
    if (job_) job_->Abandon();
}

void RemoteConfig::NoteSuccess() {
    // A cached job is not promoted: it would be a new pointer, and Activate would report a change
    // for values already active.
    if (!job_ || !job_->Poll() || job_->fromCache) return;
    std::lock_guard lock(job_->mutex);
    if (job_->succeeded) lastGood_ = job_;
}

FetchTask RemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration) {
    NoteSuccess();
    if (job_ && !job_->Poll()) return FetchTask(job_);
    auto expiry = std::max(cacheExpiration, settings_.minimumFetchInterval);
    // The longer wait wins: with an expiration of 0 and a minimum interval of 60 s, a success 20 s
    // old is reused. With both 0 the comparison is false and the server is asked.
    if (lastGood_ && FetchJob::Clock::now() - lastGood_->finishedAt < expiry) {
        job_ = FetchJob::FromCache(*lastGood_);
    } else if (serverUrl_.empty()) {
        job_ = FetchJob::Refused("no remote configuration URL is set");
    } else {
        auto limit = settings_.fetchTimeout.count() > 0 ? settings_.fetchTimeout : BuiltInFetchLimit;
        job_ = FetchJob::Start(serverUrl_, caCertificateFile_, limit);
    }
    return FetchTask(job_);
}

bool RemoteConfig::Activate() {
    NoteSuccess();
    // Jobs are compared by identity, so a new fetch with equal values still counts as a change.
    if (!lastGood_ || lastGood_ == activated_) return false;
    activated_ = lastGood_;
    active_ = lastGood_->values;
    return true;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}
