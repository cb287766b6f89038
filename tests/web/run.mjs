// Runs the browser's play scripts, each on a new profile in a new browser, against the web build on a loopback
// static server, and fails naming the script and line.
//
//   node tests/web/run.mjs --web build/web --desktop build/release [--out DIR] [--random-seconds N] [SCRIPT...]
//
// `--random-seconds N` makes every `touch randomly` line last N seconds, as a long stress run by hand does.
// A script's first line `#! OPTIONS` gives drive.mjs's options, such as `--touch --window 844x390 --ratio 3`. With
// `--compare`, the desktop driver plays the same script first at the same size, and each of its shots is compared
// with the browser's of the same name. With `--video-hints FOLDER`, a folder of the web build, the script's page comes
// from a server of its own that is the game's static server too, and answers the video hints from that folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {Script} from './drive.mjs';
import {openGame, serveFolder} from './page.mjs';
import {meanDifference} from './compare.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
/// The mean difference per channel, from 0 to 1, that two renderers' pictures of one moment may have.
const sameMoment = 0.03;

function parse(words) {
    const options = {web: 'build/web', desktop: 'build/release', out: '', randomSeconds: 0, scripts: []};
    for (let at = 0; at < words.length; ++at) {
        if (['--web', '--desktop', '--out'].includes(words[at]))
            options[words[at].slice(2)] = words[++at];
        else if (words[at] === '--random-seconds')
            options.randomSeconds = Number(words[++at]);
        else
            options.scripts.push(words[at]);
    }
    if (!options.scripts.length)
        options.scripts = fs.readdirSync(here).filter((name) => name.endsWith('.play')).sort()
                              .map((name) => path.join(here, name));
    options.out ||= fs.mkdtempSync(path.join(os.tmpdir(), 'larkmont-web-'));
    return options;
}

function headerOf(file) {
    const first = fs.readFileSync(file, 'utf8').split('\n')[0];
    return first.startsWith('#!') ? first.slice(2).trim().split(/\s+/).filter(Boolean) : [];
}

function browserOptions(words, url, out) {
    const options = {url, width: 1280, height: 720, ratio: 1, touch: false, lang: '', query: '', out,
                     compare: false, pointsFor: null, videoHints: ''};
    for (let at = 0; at < words.length; ++at) {
        const word = words[at];
        if (word === '--touch')
            options.touch = true;
        else if (word === '--compare')
            options.compare = true;
        else if (word === '--window')
            [options.width, options.height] = words[++at].split('x').map(Number);
        else if (word === '--points-for')
            options.pointsFor = words[++at].split('x').map(Number);
        else if (word === '--ratio')
            options.ratio = Number(words[++at]);
        else if (['--lang', '--query'].includes(word))
            options[word.slice(2)] = words[++at];
        else if (word === '--video-hints')
            options.videoHints = words[++at];
        else
            throw new Error(`Unknown option ${word}`);
    }
    return options;
}

function playOnDesktop(script, options, desktop, out) {
    // Each run is a new player, as the page's is.
    fs.rmSync(path.join(out, 'data'), {recursive: true, force: true});
    fs.mkdirSync(out, {recursive: true});
    const words = ['--data-dir', path.join(out, 'data'), '--window', `${options.width}x${options.height}`];
    if (options.lang)
        words.push('--language', options.lang);
    execFileSync(path.resolve(desktop, 'larkmont-drive'), [...words, path.resolve(script)],
                 {cwd: out, stdio: ['ignore', 'ignore', 'inherit']});
}

async function compareShots(desktopOut, webOut) {
    const failures = [];
    for (const name of fs.readdirSync(desktopOut).filter((file) => file.endsWith('.png'))) {
        const difference = await meanDifference(path.join(desktopOut, name), path.join(webOut, name));
        console.log(`    ${name}: mean difference ${difference.toFixed(4)}`);
        if (!(difference <= sameMoment))
            failures.push(`${name} differs from the desktop's by ${difference.toFixed(4)}`);
    }
    if (failures.length)
        throw new Error(failures.join('\n'));
}

async function runScript(file, options, url) {
    const name = path.basename(file, '.play');
    const out = path.join(options.out, name);
    const settings = browserOptions(headerOf(file), url, path.join(out, 'web'));
    settings.randomSeconds = options.randomSeconds;
    if (settings.compare)
        playOnDesktop(file, settings, options.desktop, path.join(out, 'desktop'));
    const own = settings.videoHints
                    ? await serveFolder(options.web, {videoHints: path.join(options.web, settings.videoHints)})
                    : null;
    if (own)
        settings.url = `http://127.0.0.1:${own.address().port}/`;
    try {
        const game = await openGame(settings);
        try {
            await new Script(game).runFile(file);
            game.throwIfFailed();
        } finally {
            await game.close();
        }
    } finally {
        own?.close();
    }
    if (settings.compare)
        await compareShots(path.join(out, 'desktop'), path.join(out, 'web'));
}

async function main() {
    const options = parse(process.argv.slice(2));
    const server = await serveFolder(options.web);
    const url = `http://127.0.0.1:${server.address().port}/`;
    let failed = 0;
    for (const file of options.scripts) {
        const started = Date.now();
        try {
            await runScript(file, options, url);
            console.log(`ok   ${path.basename(file)} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
        } catch (error) {
            ++failed;
            console.log(`FAIL ${path.basename(file)}\n${error.message}`);
        }
    }
    server.close();
    console.log(`${options.scripts.length - failed} of ${options.scripts.length} passed; shots in ${options.out}`);
    process.exit(failed ? 1 : 0);
}

main();
