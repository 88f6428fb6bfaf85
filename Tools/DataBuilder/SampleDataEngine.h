#pragma once
// What the sample-data builder needs running, the way the player brings it
// up: the memory file system and the file-system registry, the archive
// writer's engine version, the engine without graphics (every class this
// build registers, numbered) and the persistent manager. The destructor
// takes it down again. Main thread; the core runtime (start-up nodes,
// allocators) must be running already.
namespace DataBuilder
{
class SampleDataEngine
{
public:
    SampleDataEngine();
    ~SampleDataEngine();
    SampleDataEngine(const SampleDataEngine&) = delete;
    SampleDataEngine& operator=(const SampleDataEngine&) = delete;

private:
    bool m_CreatedFileSystem = false;
};
} // namespace DataBuilder
