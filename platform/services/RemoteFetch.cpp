/*
 * Performs one HTTP GET on a worker thread and passes the outcome to the polling thread through
 * fields guarded by the job's mutex. Run does the request and reports through Finish, where the
 * first result stands. Cancel does not finish a job: it records a reason and stops the client, and
 * the next Finish turns that reason into the failure. Poll applies the deadline from outside,
 * while a progress check in Run applies it from inside.
 */
#include "platform/services/RemoteFetch.h"

#include <httplib.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/services/JsonText.h"
#include "platform/services/Url.h"

std::shared_ptr<FetchJob> FetchJob::Refused(std::string error) {
    auto job = std::make_shared<FetchJob>();
    job->Finish(false, std::move(error));
    return job;
}

std::shared_ptr<FetchJob> FetchJob::FromCache(const FetchJob& earlier) {
    auto job = std::make_shared<FetchJob>();
    job->fromCache = true;
    job->Finish(true, "", earlier.values);
    // Finish has just stamped the current time; the earlier time is restored so the values keep
    // their real age.
    job->finishedAt = earlier.finishedAt;
    return job;
}

std::shared_ptr<FetchJob> FetchJob::Start(const std::string& url, const std::string& caFile,
                                          std::chrono::milliseconds timeout) {
    auto job = std::make_shared<FetchJob>();
    job->timeout_ = timeout;
    job->deadline_ = job->startedAt_ + timeout;
    // The deadline is set before the thread starts, so the worker can read it without the lock.
    // The lambda's own pointer keeps the job alive until Run returns.
    job->worker_ = std::thread([self = job, url, caFile] { self->Run(url, caFile); });
    return job;
}

FetchJob::~FetchJob() {
    Cancel("the fetch was abandoned");
    // The last owner may be the worker itself, ending its own run.
    if (worker_.joinable()) worker_.detach();
}

// Cancel has to come before Finish, which drops stopRequest_ and sets done; in the other order the
// client would never be told to stop.
void FetchJob::Abandon() {
    Cancel("the fetch was abandoned");
    // Finished now, for every holder of the task; the worker's own end changes nothing.
    Finish(false, "the fetch was abandoned");
    if (worker_.joinable()) worker_.detach();
}

void FetchJob::Cancel(const std::string& reason) {
    std::lock_guard lock(mutex);
    // The first reason stands: a running fetch cut off by its deadline and then abandoned still
    // reports the time-out.
    if (done || !cancelReason_.empty()) return;
    cancelReason_ = reason;
    // Called under the lock, so Run cannot clear it and destroy the client meanwhile.
    if (stopRequest_) stopRequest_();
}

bool FetchJob::Poll() {
    bool finished;
    {
        std::lock_guard lock(mutex);
        finished = done;
    }
    // The poll that cuts a fetch off still returns false; a later one sees done once the worker
    // has ended.
    if (!finished && Clock::now() >= deadline_) Cancel(TimeoutMessage());
    if (!finished || reported_) return finished;
    reported_ = true;
    std::lock_guard lock(mutex);
    if (succeeded) {
        Debug::Log(fromCache ? "Remote config used the " + std::to_string(values.size()) +
                                   " values of the last fetch"
                             : "Remote config fetched " + std::to_string(values.size()) + " values");
    } else {
        Debug::LogError("Remote config fetch failed: " + error);
    }
    return true;
}

std::string FetchJob::TimeoutMessage() const {
    return "no complete answer within " + std::to_string(timeout_.count()) + " ms";
}

void FetchJob::Finish(bool ok, std::string why, std::map<std::string, std::string> fetched) {
    std::lock_guard lock(mutex);
    stopRequest_ = nullptr;
    if (done) return;
    // A cancelled fetch fails even when a complete answer arrived just after the cut-off.
    if (!cancelReason_.empty()) {
        ok = false;
        why = cancelReason_;
        fetched.clear();
    }
    succeeded = ok;
    error = std::move(why);
    values = std::move(fetched);
    finishedAt = Clock::now();
    done = true;
    finished.notify_all();
}

bool FetchJob::WaitFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return finished.wait_for(lock, limit, [this] { return done; });
}

namespace {
std::string Describe(httplib::Error err, const std::string& origin) {
    switch (err) {
        case httplib::Error::Connection:
            return "could not connect to " + origin;
        case httplib::Error::ConnectionTimeout:
            return "connecting to " + origin + " timed out";
        case httplib::Error::Read:
            return "the connection broke while reading the answer";
        case httplib::Error::Write:
            return "the connection broke while sending the request";
        case httplib::Error::SSLConnection:
            return "the secure connection to " + origin + " failed";
        case httplib::Error::SSLLoadingCerts:
            return "the trusted certificates could not be loaded";
        case httplib::Error::SSLServerVerification:
            return "the certificate of " + origin + " could not be verified";
        default:
            return "the request failed (" + httplib::to_string(err) + ")";
    }
}
}  // namespace

void FetchJob::Run(std::string urlText, std::string caFile) {
    std::optional<Url> url = ParseHttpUrl(urlText);
    if (!url) return Finish(false, "\"" + urlText + "\" is not an http or https URL");

    httplib::Client client(url->Origin());
    // The socket limits sit a little past the deadline, so a silent server is
    // reported as a time-out whichever side notices first.
    client.set_connection_timeout(std::min(timeout_, MaxConnectTime));
    client.set_read_timeout(timeout_ + std::chrono::seconds(1));
    client.set_write_timeout(timeout_ + std::chrono::seconds(1));
    client.set_follow_location(false);
    client.enable_server_certificate_verification(true);
    if (!caFile.empty()) client.set_ca_cert_path(caFile);
    {
        std::lock_guard lock(mutex);
        if (!cancelReason_.empty()) return Finish(false, "");
        stopRequest_ = [&client] { client.stop(); };
    }
    // The body is read by hand so an endless or huge answer stops at the cap
    // instead of filling memory.
    std::string bodyText;
    bool tooLong = false;
    auto announced = [&tooLong](const httplib::Response& head) {
        if (head.has_header("Content-Length")) {
            const std::string& length = head.get_header_value("Content-Length");
            // More than 9 digits is refused unparsed, so stoull cannot overflow; the leading 0
            // makes an empty header read as 0. A length of 1048577 is one byte too long.
            tooLong = length.size() > 9 || std::stoull("0" + length) > MaxBodyBytes;
        }
        return !tooLong;
    };
    auto receive = [&bodyText, &tooLong](const char* data, size_t size) {
        // Counted before appending, so bodyText never exceeds the cap even if the announced length
        // was missing or wrong.
        if (bodyText.size() + size > MaxBodyBytes) {
            tooLong = true;
            return false;
        }
        bodyText.append(data, size);
        return true;
    };
    // Ends a slow trickle whose single reads stay within the socket limit, even when nobody polls.
    auto inTime = [this](uint64_t, uint64_t) { return Clock::now() <= deadline_; };
    httplib::Result res = client.Get(url->target, httplib::Headers{}, announced, receive, inTime);
    {
        std::lock_guard lock(mutex);
        // The function refers to the local client, so it must be gone before Run returns.
        stopRequest_ = nullptr;
    }
    // Checked before res: stopping at the cap also makes the request fail, and its error would
    // hide the reason.
    if (tooLong)
        return Finish(false, "the answer is longer than " + std::to_string(MaxBodyBytes) + " bytes");
    if (!res)
        return Finish(false,
                      Clock::now() >= deadline_ ? TimeoutMessage() : Describe(res.error(), url->Origin()));
    if (res->status != 200)
        return Finish(false, "the server answered with status " + std::to_string(res->status));

    jsontext::ObjectResult body = jsontext::ParseObject(bodyText);
    if (!body.error.empty()) return Finish(false, "the answer is " + body.error);
    // Collected aside first, so one member that is not text rejects the whole answer.
    std::map<std::string, std::string> fetched;
    for (const auto& [key, value] : body.object.items()) {
        if (!value.is_string()) return Finish(false, "the member \"" + key + "\" of the answer is not text");
        fetched[key] = value.get<std::string>();
    }
    Finish(true, "", std::move(fetched));
}
