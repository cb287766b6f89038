// Measures the browser build in headless Chromium with its software WebGL beside the desktop build, in one run, for
// docs/performance.md:
//
//   node bench/web/measure.mjs [--web build/web] [--desktop build/release]
//
// In the browser: the time from opening the page to the main menu with an empty cache and a warm one, and what it
// downloads first; the time that starting level_0 takes; the share of a core that a still screen takes (the
// nightstand's close-up, where nothing moves), with the draw calls that it makes; the frames of level_0's fullest view
// which draws every frame, each divided between the game's frame callback on the page's thread and the rasteriser
// in the browser's GPU process; and the page's memory after each view of level_0. On the desktop, from its own
// programs: larkmont-bench's start, level opening and steady frames of the same view, and the driver in a window on the
// real clock for the same still screen. It prints a table and JSON.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync, spawn} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {countDrawing, launchBrowser, serveFolder, Game} from '../../tests/web/page.mjs';
import {Script} from '../../tests/web/drive.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const moves = path.join(here, '../../tests/play/moves');
const stillSeconds = 10;
const steadySeconds = 8;
const warmUpSeconds = 2;
const ticksPerSecond = 100;

const words = process.argv.slice(2);
const option = (name, fallback) => words.includes(name) ? words[words.indexOf(name) + 1] : fallback;
const web = option('--web', path.join(here, '../../build/web'));
const desktop = option('--desktop', path.join(here, '../../build/release'));

// Times each animation-frame callback, which is the game's frame, and notes whether it drew.
const timeFrames = () => {
    window.larkmontFrameTimes = [];
    window.larkmontTiming = false;
    const original = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => original((time) => {
        const calls = window.larkmontDrawCalls;
        const start = performance.now();
        try {
            callback(time);
        } finally {
            if (window.larkmontTiming)
                window.larkmontFrameTimes.push({ms: performance.now() - start, at: start,
                                                drew: window.larkmontDrawCalls > calls});
        }
    });
};

/// Processor time in seconds of this script's descendants, by kind: the page's renderer, the GPU process that holds
/// the rasteriser, the audio service that plays the page's sound, and the rest of the browser.
function browserCpu() {
    const parents = new Map();
    const seconds = new Map();
    const kinds = new Map();
    for (const entry of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parents.set(entry, fields[1]);
            seconds.set(entry, (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
            const command = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
            kinds.set(entry, command.includes('--type=gpu-process') ? 'gpu'
                             : command.includes('--type=renderer') ? 'renderer'
                             : command.includes('--utility-sub-type=audio.') ? 'audio' : 'browser');
        } catch {
            // It ended meanwhile.
        }
    }
    const isOurs = (entry) => {
        for (let at = parents.get(entry); at && at !== '0'; at = parents.get(at))
            if (at === String(process.pid))
                return true;
        return false;
    };
    const total = {renderer: 0, gpu: 0, audio: 0, browser: 0};
    for (const [entry, time] of seconds)
        if (isOurs(entry))
            total[kinds.get(entry)] += time;
    return total;
}

/// The renderer's processor time in seconds by thread: the page's own, the one that feeds the sound card, and the rest.
function rendererThreads() {
    const total = {page: 0, audio: 0, other: 0};
    for (const entry of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            if (!fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8').includes('--type=renderer'))
                continue;
            for (const task of fs.readdirSync(`/proc/${entry}/task`)) {
                const stat = fs.readFileSync(`/proc/${entry}/task/${task}/stat`, 'utf8');
                const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
                const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
                const kind = task === entry ? 'page' : name.startsWith('Audio') ? 'audio' : 'other';
                total[kind] += (Number(fields[11]) + Number(fields[12])) / ticksPerSecond;
            }
        } catch {
            // It ended meanwhile.
        }
    }
    return total;
}

function cpuSince(before) {
    const now = browserCpu();
    return Object.fromEntries(Object.keys(now).map((kind) => [kind, now[kind] - before[kind]]));
}

async function untilMenu(game, started) {
    await game.page.waitForFunction(() => window.larkmontTest &&
                                        window.larkmontTest.state().state === 'LOBBY' &&
                                        window.larkmontTest.layer('startBtn') !== null,
                                    null, {timeout: 120000, polling: 20});
    return Date.now() - started;
}

/// Bytes that came over the network, as the browser counts them, since the counter was started.
async function countDownloads(game) {
    const counted = {bytes: 0};
    await game.cdp.send('Network.enable');
    game.cdp.on('Network.loadingFinished', (event) => counted.bytes += event.encodedDataLength);
    return counted;
}

/// The page's thread's busy time over a still spell, and the whole browser's, as shares of one core.
async function stillCpu(game) {
    await game.cdp.send('Performance.enable');
    const busy = async () => (await game.cdp.send('Performance.getMetrics')).metrics
                                 .find((metric) => metric.name === 'TaskDuration').value;
    const before = await busy();
    const processes = browserCpu();
    const threads = rendererThreads();
    const drawn = await game.framesDrawn(stillSeconds);
    const used = cpuSince(processes);
    const threadsNow = rendererThreads();
    return {pageThread: (await busy() - before) / stillSeconds,
            browser: Object.values(used).reduce((sum, time) => sum + time, 0) / stillSeconds,
            byProcess: Object.fromEntries(Object.entries(used).map(([kind, time]) => [kind, time / stillSeconds])),
            rendererThreads: Object.fromEntries(Object.entries(threadsNow).map(([kind, time]) =>
                                                    [kind, (time - threads[kind]) / stillSeconds])),
            drawCalls: drawn};
}

const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];

/// Frames of steady drawing after a warm-up: the game's callback, and the GPU process's time for each frame drawn.
async function steadyFrames(game) {
    await game.page.waitForTimeout(warmUpSeconds * 1000);
    await game.page.evaluate(() => {
        window.larkmontFrameTimes.length = 0;
        window.larkmontTiming = true;
    });
    const processes = browserCpu();
    await game.page.waitForTimeout(steadySeconds * 1000);
    const used = cpuSince(processes);
    const frames = await game.page.evaluate(() => {
        window.larkmontTiming = false;
        return window.larkmontFrameTimes;
    });
    const drawing = frames.filter((frame) => frame.drew);
    if (drawing.length < 2)
        throw new Error('The fullest view drew no steady frames');
    const own = drawing.map((frame) => frame.ms).sort((a, b) => a - b);
    const apart = drawing.slice(1).map((frame, index) => frame.at - drawing[index].at).sort((a, b) => a - b);
    const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
    return {framesDrawn: drawing.length, framesPerSecond: drawing.length / steadySeconds, worstMs: own.at(-1),
            p99Ms: percentile(own, 0.99), meanMs: mean(own), worstApartMs: apart.at(-1), meanApartMs: mean(apart),
            gpuMsPerFrame: used.gpu * 1000 / drawing.length, rendererMsPerFrame: used.renderer * 1000 / drawing.length};
}

async function measureBrowser() {
    const server = await serveFolder(web);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const browser = await launchBrowser();
    const context = await browser.newContext({viewport: {width: 1280, height: 720}});
    const game = new Game(browser, context, {url, width: 1280, height: 720, ratio: 1, touch: false, lang: '',
                                             query: '', out: '.'});
    game.page = await context.newPage();
    await game.page.addInitScript(countDrawing);
    await game.page.addInitScript(timeFrames);
    game.cdp = await context.newCDPSession(game.page);
    const downloads = await countDownloads(game);

    let started = Date.now();
    await game.page.goto(game.address());
    const cold = await untilMenu(game, started);
    const beforeMenu = downloads.bytes;

    started = Date.now();
    await game.page.reload();
    const warm = await untilMenu(game, started);

    const script = new Script(game);
    started = Date.now();
    await script.runLine('start level_0');
    const levelLoad = Date.now() - started;
    await script.runFile(path.join(moves, 'guided-opening.play'));

    await script.runLine('tap item to_nightstand');
    await script.runLine('wait 3');
    const still = await stillCpu(game);
    // The same screen with the pause menu's music and effects switched off, when nothing is left to play.
    for (const line of ['tap layer pauseBtn', 'wait 1', 'tap layer sfxBtn', 'tap layer musicBtn', 'tap layer continueBtn',
                        'wait 3'])
        await script.runLine(line);
    still.silent = await stillCpu(game);
    for (const line of ['tap layer pauseBtn', 'wait 1', 'tap layer sfxBtn', 'tap layer musicBtn', 'tap layer continueBtn',
                        'wait 1'])
        await script.runLine(line);
    await script.runLine('tap layer backBtn');
    await script.runLine('wait 1.5');

    for (const line of fullestView)
        await script.runLine(line);
    const steady = await steadyFrames(game);
    await script.runLine('tap layer rightBtn');
    await script.runLine('wait 2');

    // Every view of the level, its three room views and each close-up, and both of its locks.
    let memoryPeak = (await game.memory()).total;
    const sample = async (lines) => {
        for (const line of lines)
            await script.runLine(line);
        memoryPeak = Math.max(memoryPeak, (await game.memory()).total);
    };
    for (const location of ['room', 'nightstand', 'window', 'desk', 'mantel', 'letter', 'page'])
        await sample([`do location_goto_specific locationId:${location}`, 'wait 2']);
    await sample(['do location_goto_specific locationId:room', 'wait 2', 'tap layer rightBtn', 'wait 2']);
    await sample(['tap layer rightBtn', 'wait 2']);
    for (const lock of ['boxtop_lock', 'green_box_lock'])
        await sample([`do minigame_init miniGameId:${lock}`, 'wait 2', 'tap layer miniGameExitButton', 'wait 1.5']);
    game.throwIfFailed();
    await browser.close();
    server.close();
    return {coldMenuMs: cold, warmMenuMs: warm, downloadBeforeMenuBytes: beforeMenu, levelLoadMs: levelLoad, still,
            steady, memoryPeakBytes: memoryPeak};
}

/// The view with most drawn, as larkmont-bench reaches it after the guided opening.
const fullestView = ['do item_collect id:poker', 'do item_collect id:candle', 'tap layer leftBtn', 'wait 4',
                     'expect item to_mantel'];

function desktopBench() {
    const output = execFileSync(path.join(desktop, 'larkmont-bench'),
                                ['--benchmark_filter=^(Frame/levelSteady|Level/open|startToFirstFade)',
                                 '--benchmark_format=json'],
                                {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 1 << 24});
    const named = (prefix) => JSON.parse(output).benchmarks.find((run) => run.name.startsWith(prefix));
    const steady = named('Frame/levelSteady');
    return {startToFirstFadeMs: named('startToFirstFade').real_time, levelOpenMs: named('Level/open').real_time,
            steady: {meanMs: steady.real_time, worstMs: steady.worstMs, p99Ms: steady.p99Ms,
                     gameThreadMs: steady.gameThreadMs}};
}

function processSeconds(pid) {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return (Number(fields[11]) + Number(fields[12])) / ticksPerSecond;
}

/// The desktop's driver in a window, on the real clock, on the same still screen: its processor time over the last
/// seconds of the script, which only waits. A display comes from Xvfb when there is one, else SDL's off-screen driver.
async function desktopStill() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'larkmont-still-'));
    const file = path.join(folder, 'still.play');
    fs.writeFileSync(file, ['wait lobby', 'start level_0', `include ${path.join(moves, 'guided-opening.play')}`,
                            'tap item to_nightstand', 'wait 3', `wait ${stillSeconds + 2}`, ''].join('\n'));
    const drive = [path.join(desktop, 'larkmont-drive'), '--live', '--data-dir', path.join(folder, 'data'), file];
    const xvfb = fs.existsSync('/usr/bin/xvfb-run');
    const child = xvfb ? spawn('/usr/bin/xvfb-run', ['-a', ...drive], {stdio: 'ignore'})
                       : spawn(drive[0], drive.slice(1), {stdio: 'ignore', env: {...process.env,
                                                                                 SDL_VIDEODRIVER: 'offscreen'}});
    const samples = [];
    const sampler = setInterval(() => {
        const driver = findDriver(child.pid);
        if (driver)
            try {
                samples.push({at: Date.now(), seconds: processSeconds(driver)});
            } catch {
                // It has just ended.
            }
    }, 100);
    const code = await new Promise((done) => child.on('exit', done));
    clearInterval(sampler);
    fs.rmSync(folder, {recursive: true, force: true});
    if (code !== 0)
        throw new Error(`The desktop's driver failed with ${code}`);
    const end = samples.at(-1).at;
    const from = samples.find((sample) => sample.at >= end - (stillSeconds + 0.5) * 1000);
    const to = samples.at(-1);
    return {share: (to.seconds - from.seconds) / ((to.at - from.at) / 1000), display: xvfb ? 'Xvfb' : 'off screen'};
}

/// The driver itself, below xvfb-run's shell when there is one.
function findDriver(pid) {
    const queue = [String(pid)];
    while (queue.length) {
        const at = queue.shift();
        try {
            if (fs.readFileSync(`/proc/${at}/comm`, 'utf8').trim() === 'larkmont-drive')
                return at;
            for (const task of fs.readdirSync(`/proc/${at}/task`))
                queue.push(...fs.readFileSync(`/proc/${at}/task/${task}/children`, 'utf8').split(' ').filter(Boolean));
        } catch {
            // It ended meanwhile.
        }
    }
    return null;
}

async function main() {
    const browser = await measureBrowser();
    const bench = desktopBench();
    const still = await desktopStill();
    const percent = (share) => `${(share * 100).toFixed(2)}%`;
    const ms = (value) => `${value.toFixed(2)} ms`;
    const ratio = (a, b) => `${(a / b).toFixed(2)} x`;
    const rows = [
        ['page load to the main menu, cold', `${browser.coldMenuMs} ms`, `start to first fade ${ms(bench.startToFirstFadeMs)}`],
        ['page load to the main menu, warm', `${browser.warmMenuMs} ms`, ''],
        ['downloaded before the menu', `${(browser.downloadBeforeMenuBytes / 2 ** 20).toFixed(1)} MB`, ''],
        ['starting level_0, with its fades', `${browser.levelLoadMs} ms`, `beyond the fades ${ms(bench.levelOpenMs)}`],
        ['a still screen (the nightstand)', `page thread's tasks ${percent(browser.still.pageThread)} of a core ` +
         `(the thread's processor time ${percent(browser.still.rendererThreads.page)}, the renderer's sound thread ` +
         `${percent(browser.still.rendererThreads.audio)}), whole ` +
         `browser ${percent(browser.still.browser)} (renderer ${percent(browser.still.byProcess.renderer)}, GPU ` +
         `${percent(browser.still.byProcess.gpu)}, audio service ${percent(browser.still.byProcess.audio)}, rest ` +
         `${percent(browser.still.byProcess.browser)}), ` +
         `${browser.still.drawCalls} draw calls in ${stillSeconds} s`, `${percent(still.share)} (${still.display})`],
        ['the same, music and effects off', `page thread's tasks ${percent(browser.still.silent.pageThread)}, whole ` +
         `browser ${percent(browser.still.silent.browser)} (renderer ${percent(browser.still.silent.byProcess.renderer)}` +
         `, audio service ${percent(browser.still.silent.byProcess.audio)})`, ''],
        ['fullest view: the game\'s frame', `${ms(browser.steady.meanMs)}, dearest ${ms(browser.steady.worstMs)} ` +
         `(99th ${ms(browser.steady.p99Ms)}) on the page's thread`, `${ms(bench.steady.gameThreadMs)} on the game ` +
         `thread; ${ratio(browser.steady.meanMs, bench.steady.gameThreadMs)} in the browser`],
        ['fullest view: the rasteriser a frame', `${ms(browser.steady.gpuMsPerFrame)} of the GPU process's time`,
         `${ms(bench.steady.meanMs - bench.steady.gameThreadMs)} more to Mesa's end`],
        ['fullest view: whole frames', `${browser.steady.framesPerSecond.toFixed(1)} a second, ` +
         `${ms(browser.steady.meanApartMs)} apart, dearest ${ms(browser.steady.worstApartMs)}`,
         `${ms(bench.steady.meanMs)}, dearest ${ms(bench.steady.worstMs)} (99th ${ms(bench.steady.p99Ms)})`],
        ['memory peak over every view and lock of level_0', `${(browser.memoryPeakBytes / 2 ** 20).toFixed(0)} MB`, ''],
    ];
    for (const [what, inBrowser, onDesktop] of rows)
        console.log(`${what}\n    browser: ${inBrowser}${onDesktop ? `\n    desktop: ${onDesktop}` : ''}`);
    console.log(JSON.stringify({browser, desktop: {...bench, still}}));
}

main().catch((error) => {
    console.error(error.message);
    process.exit(1);
});
