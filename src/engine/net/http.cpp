/*
 * Runs HTTP transfers on one background thread through libcurl's multi interface. Http::Send makes
 * the transfer object, and Add puts it with its request into a queue guarded by a mutex and wakes
 * the worker. Run takes over the queue, Begin sets up a curl easy handle for each job, and curl
 * calls OnBody and OnProgress on the worker thread as data arrives. Finish builds the response and
 * posts it to the main thread, where response_ and done_ are written, so those two fields have no
 * lock.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/action_queue.h"

namespace engine {

Until HttpTransfer::Wait() const {
  // The predicate holds a shared pointer, so the transfer stays alive while a routine waits even
  // if the caller has dropped its own.
  return Until([self = shared_from_this()] { return self->done_; });
}

// Owns the curl multi handle and the one thread that drives every transfer.
class HttpWorker {
 public:
  static HttpWorker& Get() {
    static HttpWorker worker;
    return worker;
  }

  void Add(std::shared_ptr<HttpTransfer> transfer, HttpRequest request,
           std::function<void(const HttpResponse&)> onDone) {
    auto job = std::make_unique<Job>();
    job->transfer = std::move(transfer);
    job->request = std::move(request);
    job->onDone = std::move(onDone);
    // Counted before the job is queued: the worker could otherwise finish it and decrement first,
    // wrapping the unsigned count below zero.
    ++inFlight_;
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
  }

  size_t InFlight() const { return inFlight_.load(); }

 private:
  // Lives on the heap at a fixed address from Add to Finish, because curl keeps raw pointers to
  // the job, its error buffer, its header list and its request body.
  struct Job {
    std::shared_ptr<HttpTransfer> transfer;
    HttpRequest request;
    std::function<void(const HttpResponse&)> onDone;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }
  ~HttpWorker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    curl_multi_wakeup(multi_);
    // The worker uses multi_ until Run returns, so the join has to come before the cleanup.
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    Job* job = static_cast<Job*>(user);
    const size_t n = size * count;
    // The check comes before the append, so the body never grows past the limit: with a limit of
    // 10 and 8 bytes held, a chunk of 3 aborts. The flag lets Finish tell this apart from other
    // write errors.
    if (job->body.size() + n > job->request.maxBodyBytes) {
      job->tooLarge = true;
      return 0;  // aborts the transfer
    }
    job->body.append(data, n);
    return n;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    Job* job = static_cast<Job*>(user);
    // curl reports a total of 0 while the size is unknown, which would divide by zero. 50 of 200
    // bytes gives 0.25.
    if (total > 0) job->transfer->progress_.store(std::clamp(static_cast<float>(now) / total, 0.0f, 1.0f));
    return 0;
  }

  void Begin(Job& job) {
    CURL* e = curl_easy_init();
    job.easy = e;
    const HttpRequest& r = job.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not work in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, r.caFile.c_str());
    if (r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpWorker::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpWorker::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &job);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (r.method == "POST") {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      // The explicit size lets a body contain zero bytes; curl would otherwise measure it with
      // strlen. curl does not copy the data, so it must stay in the job.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else if (r.method != "GET") {
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      if (!r.body.empty()) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      }
    }
    // No "Expect: 100-continue" pause before a body.
    job.headers = curl_slist_append(job.headers, "Expect:");
    for (const auto& [name, value] : r.headers)
      job.headers = curl_slist_append(job.headers, (name + ": " + value).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
    curl_multi_add_handle(multi_, e);
  }

  void Finish(Job& job, CURLcode code) {
    HttpResponse response;
    if (code == CURLE_OK) {
      curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &response.status);
      // A 404 is still CURLE_OK here: it gets status 404 and the error "HTTP 404", and keeps its
      // reply body.
      if (!response.ok()) response.error = "HTTP " + std::to_string(response.status);
      response.body = std::move(job.body);
    } else if (job.tooLarge) {
      response.error = "reply larger than " + std::to_string(job.request.maxBodyBytes) + " bytes";
    } else {
      response.error = job.errorText[0] ? job.errorText : curl_easy_strerror(code);
    }
    curl_multi_remove_handle(multi_, job.easy);
    curl_easy_cleanup(job.easy);
    // curl does not copy the header list, so it is freed only after the handle that refers to it.
    curl_slist_free_all(job.headers);
    if (response.ok()) job.transfer->progress_.store(1.0f);
    MainThread::Post([transfer = job.transfer, onDone = std::move(job.onDone), response = std::move(response)] {
      transfer->response_ = response;
      transfer->done_ = true;
      if (onDone) onDone(transfer->response_);
    });
    --inFlight_;
  }

  void Run() {
    std::map<CURL*, std::unique_ptr<Job>> running;
    for (;;) {
      std::vector<std::unique_ptr<Job>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        // Swapping empties the queue in one short step, so Add is not held up while the handles
        // are set up.
        fresh.swap(incoming_);
      }
      for (auto& job : fresh) {
        Begin(*job);
        running.emplace(job->easy, std::move(job));
      }
      int still = 0;
      curl_multi_perform(multi_, &still);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = running.find(msg->easy_handle);
        if (it == running.end()) continue;
        // Copied out now because msg is no longer valid once Finish removes the handle from
        // multi_.
        const CURLcode code = msg->data.result;
        std::unique_ptr<Job> job = std::move(it->second);
        running.erase(it);
        Finish(*job, code);
      }
      // Sleeps until there is socket activity, a timeout or a curl_multi_wakeup, so a new job or a
      // stop does not have to wait out the full interval.
      curl_multi_poll(multi_, nullptr, 0, running.empty() ? 1000 : 100, nullptr);
    }
    for (auto& [easy, job] : running) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(job->headers);
    }
  }

  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Job>> incoming_;
  bool stop_ = false;
  std::atomic<size_t> inFlight_{0};
  std::thread thread_;
};

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  auto transfer = std::make_shared<HttpTransfer>();
  HttpWorker::Get().Add(transfer, std::move(request), std::move(onDone));
  return transfer;
}

size_t Http::InFlight() { return HttpWorker::Get().InFlight(); }

}  // namespace engine
