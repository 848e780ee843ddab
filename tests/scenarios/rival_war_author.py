#!/usr/bin/env python3
"""Writes rival_war.txt by playing the game through `liege --console`.

What opens at the end of a season (questions, the church, tournaments, the
results of a battle) depends on the seed and on the rules, so the scenario is
not written by hand: this program plays the lord's plan through a pipe, answers
whatever opens by a fixed policy and records every command it sends, with
comments. Questions it asks itself on the way (what is open, what the treasury
holds) change nothing and are left out of the record. Run it again when a
change of the rules makes the recorded script stop matching the game, then
write the expected output with regenerate_scenarios.sh and read the diff.

    python3 tests/scenarios/rival_war_author.py build/game > tests/scenarios/rival_war.txt

RIVAL_WAR_SEED=n plays the same plan under another seed, to see how the war
goes when the dice fall otherwise.
"""
import os
import sys

from console_player import MAIN, Console, Player

SEED = int(os.environ.get('RIVAL_WAR_SEED', '7'))
SEASONS = 200
NONE = 200  # a countdown that is not running; an assault held


class Policy(Player):
    """How the lord answers what the season brings."""


    def answer(self, top):
        c = self.c
        if top == 'MsgFrm':
            mode = c.get('session.MsgMode')
            text = c.control('MsgFrm', 'MsgLbl').get('text', '')
            question = c.control('MsgFrm', 'NoAniBtn').get('visible')
            c.comment('A message box (mode %s), %s:\n"%s"' %
                      (mode, 'a question, declined' if question else 'news, acknowledged', text))
            c.send('click MsgFrm.NoAniBtn' if question else 'click MsgFrm.OkAniBtn')
            return
        shown = self.shown(top)
        demand = shown.get('ChurchDemandLbl', {}).get('text', '0')
        pay = c.get('Gold') >= (int(demand) if demand.isdigit() else 0) + 2000
        choices = [
            ('CloseBtn', 'The level\'s objectives are read, and closed.') if top == 'TipsFrm' else None,
            ('Noanibtn', 'A tournament is offered: declined.') if top == 'TournamentFrm' else None,
            ('TaxOkAniBtn', 'The church asks its tithe: paid while the treasury holds it.') if pay else
            ('TaxNoAniBtn', 'The church asks its tithe: refused, the treasury is short.'),
            ('StakeNoAniBtn', 'The church would burn a heretic: the lord spares him.'),
        ] + self.PLAIN_BUTTONS
        self.press_first(top, shown, choices)



BUILDINGS = [  # in order: button, flag, gold, wood, stone, name
    ('KeepBtn', 'HasKeep', 5000, 5000, 500, 'the keep'),
    ('BaracksBtn', 'HasBarracks', 5000, 800, 1000, 'the barracks'),
    ('MarketBtn', 'HasMarket', 5000, 1000, 750, 'the market'),
    ('BlacksmithBtn', 'HasBlacksmith', 5000, 800, 200, 'the blacksmith'),
]
WAR = range(31, 47)  # the seasons whose figures the output shows


def play(c, p):
    p.settle()
    c.comment('Two hundred seasons under rival 1, who is alive from the start, and his\n'
              'whole war on the county. The lord builds (the keep first, so that an\n'
              'army can hold the castle), trades on the diplomacy screen, sends an\n'
              'ambassador and then a spy to rival 1\'s court, trains guards to stay\n'
              'ahead of rival 1\'s assassins, and keeps his first army inside the walls.\n'
              'The war: announced at the end of turn 32; at the end of turn 36 army B\n'
              'falls on the village, whose people (a county of some 5000) take up arms\n'
              'as a levy, brave but no soldiers, and lose it; the siege at the end of\n'
              'turn 39; the storm beaten back from the keep at the end of turn 43. The\n'
              'turn counter runs to 200 and goes on at 2; the lord is alive at the end.\n'
              'Every question the season brings is answered the same way: questions\n'
              'declined, news acknowledged, the tithe paid while the treasury holds it,\n'
              'heretics spared, tournaments declined.')
    c.comment('Start: a wealthier county. Gold, wood and stone enough to order the keep\n'
              'at once; granaries and smokehouses full for the long war; a lord who\n'
              'stands well with his neighbours, so the trade page is open; and the\n'
              'first army made up to the 400 a keep can hold: longbowmen for the\n'
              'walls, heavy cavalry, paladins and templars, a warlord and five monks.')
    for field, value in (('Gold', 150000), ('Wood', 6000), ('Stone', 1500), ('Crops', 350000), ('Meat', 200000),
                         ('Diplo', 80),
                         ('ArmySoldiers.Foot[0][0]', 0), ('ArmySoldiers.Foot[0][1]', 0), ('ArmySoldiers.Foot[0][2]', 0),
                         ('ArmySoldiers.Foot[0][10]', 150), ('ArmySoldiers.Foot[0][6]', 100),
                         ('ArmySoldiers.Foot[0][9]', 100), ('ArmySoldiers.Foot[0][8]', 44),
                         ('ArmySoldiers.Warlords[0]', 1), ('ArmySoldiers.Monks[0]', 5), ('ArmySize[0]', 400)):
        p.do('set %s %d' % (field, value))

    in_castle = False
    for season in range(SEASONS):
        turn = c.show('Turn')
        if season == 0:
            c.comment('An ambassador goes to rival 1\'s court first; the spy follows in his train.')
            envoy(p, 'AmbasadorBtn')
            trade(c, p)
        if season == 1:
            c.comment('The spy at rival 1\'s court: his armies\' news now reach the county.')
            envoy(p, 'SpieBtn')
            c.show('Rival1Known')
        taxes(c, p)
        build(c, p)
        train_guard(c, p)
        if not in_castle and c.get('HasKeep') and c.get('ArmyState')[0] == 2:
            c.comment('The keep stands: the first army walks from the muster point into the\n'
                      'castle walls (waypoint 1) and stays there as its garrison.')
            p.do('rclick Camp1Frm.ArmyCamp1Img', 'click Camp1Frm.WalkTo1', 'wait')
            c.show('ArmyState')
            in_castle = True
        if turn % 24 in (0, 23):
            c.show('Guards')
            c.show('Rival1.Assassins')
        if turn in WAR:
            for field in ('Rival1AttackTimer', 'Rival1AssaultTimer', 'Rival1.ArmyBState', 'Rival1.ArmyBOn'):
                c.show(field)
        if turn == 32:
            c.comment('Rival 1 announces his war at this end of turn: the calendar turns\n'
                      'before the lords play, so his turn 33 comes now. His attack timer\n'
                      'starts at 5 and counts down each season; his army B marches.')
        if c.get('Rival1AttackTimer') == 1:
            c.comment('The attack timer stands at 1: at this end of turn army B falls on\n'
                      'the village. Its people take up arms as a levy (seven in a hundred\n'
                      'with bows and blades, fifteen in a hundred with pikes) and fight it in\n'
                      'the battle program: brave common folk against soldiers, they hold the\n'
                      'village or lose it as the day goes. The results screen opens with the\n'
                      'next wait.')
            c.show('People')
        if c.get('Rival1AssaultTimer') == 0:
            c.comment('The assault timer has run out: at this end of turn army B storms the\n'
                      'castle, and the first army, inside the walls, fights it from the keep.')
        p.do('click Camp1Frm.EndTurnBtn')
        # A battle started at the end of turn is watched by a timer: one more wait.
        p.do('wait')
        if turn in WAR:
            p.do('forms')
        if not c.get('LordAlive') or turn in WAR or turn % 24 == 23:
            c.show('LordAlive')
        if not c.get('LordAlive'):
            break
    for field in ('Turn', 'LordAlive', 'Guards', 'Rival1.Assassins'):
        c.show(field)


def envoy(p, act):
    p.do('click Camp1Frm.DiploBtn', 'click DiploFrm.Label4', 'select DiploFrm.RivalsLst 0',
         'click DiploFrm.' + act, 'click DiploFrm.EnvoyAniBtn', 'form DiploFrm.Status2Lbl', 'click DiploFrm.OkAniBtn')


def trade(c, p):
    c.comment('Trade on the diplomacy screen\'s trade page: a tenth of the ore is sold\n'
              'each season and a tenth of the stone on offer is bought.')
    p.do('click Camp1Frm.DiploBtn', 'click DiploFrm.Label5', 'select DiploFrm.CountyLst 1',
         'click DiploFrm.TradeBtn', 'select DiploFrm.SellLst 2', 'click DiploFrm.UpAniBtn',
         'select DiploFrm.BuyLst 1', 'click DiploFrm.UpAniBtn2', 'form DiploFrm.EarnedLbl',
         'form DiploFrm.PaidLbl', 'click DiploFrm.OkAniBtn')


def taxes(c, p):
    happiness = c.get('Happiness')
    rate = c.get('TaxRate')
    if happiness < 35 and rate > 0:
        c.comment('The people grow restless (happiness %d): the tax comes down a step.' % happiness)
        p.do('click Camp1Frm.TaxBtn', 'click TaxFrm.TaxDown', 'click TaxFrm.OkAniBtn')
    elif happiness > 50 and rate < 100:
        c.comment('The people are content (happiness %d): the tax goes up a step.' % happiness)
        p.do('click Camp1Frm.TaxBtn', 'click TaxFrm.TaxUp', 'click TaxFrm.OkAniBtn')


def build(c, p):
    if c.get('BuildSeasonsLeft') != NONE:
        return
    for button, flag, gold, wood, stone, name in BUILDINGS:
        if c.get(flag):
            continue
        if c.get('Gold') >= gold + 4000 and c.get('Wood') >= wood and c.get('Stone') >= stone:
            c.comment('Builds %s: the construction screen, its button, OK.' % name)
            p.do('click Camp1Frm.BuildBtn', 'click BuildFrm.' + button, 'click BuildFrm.OkAniBtn',
                 'click BuildFrm.Noanibtn')
        return


def train_guard(c, p):
    if c.get('GuardTurnsLeft') != NONE:
        return
    guards = c.get('Guards')
    assassins = c.get('Rival1.Assassins')
    if guards >= assassins + 3 or c.get('Gold') < guards * 700 + 1000:
        return
    c.comment('Trains one more guard on the special units screen (%d now): rival 1\n'
              'has %d assassins, and the guards must outnumber them or match them.' % (guards, assassins))
    p.do('click Camp1Frm.SpecialBtn', 'click GuardFrm.GuardBtn', 'click GuardFrm.OkAniBtn')


def main():
    game_dir = sys.argv[1] if len(sys.argv) > 1 else 'build/game'
    console = Console(game_dir, SEED)
    play(console, Policy(console))
    console.close()
    sys.stdout.write('\n'.join(console.script) + '\n')


if __name__ == '__main__':
    main()
