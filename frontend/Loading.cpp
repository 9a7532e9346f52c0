/*
 * Starts an asynchronous scene load, at Start or on request, and keeps its handle in LoaderSync so
 * that Update can copy the progress to the bar.
 */
#include "frontend/Loading.h"

#include "platform/ui/Image.h"

void Loading::Start() {
    if (LoadDefaultScene) InitiateLoading();
}

void Loading::InitiateLoading() {
    IsLoading = true;
    LoaderSync = SceneManager::LoadSceneAsync(DefaultSceneIndex);
}

void Loading::Update() {
    // Before loading begins there is no handle to read.
    if (IsLoading && LoaderSync && LoadingFiller) LoadingFiller->SetFillAmount(LoaderSync->progress);
}

void Loading::Publish(Publisher<Loading>& p) {
    p.Op("InitiateLoading", &Loading::InitiateLoading)
        .Field("DefaultSceneIndex", &Loading::DefaultSceneIndex)
        .Field("LoadDefaultScene", &Loading::LoadDefaultScene)
        .Field("IsLoading", &Loading::IsLoading);
}
